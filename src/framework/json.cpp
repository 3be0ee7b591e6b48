/*
 * Forwards JSON conversion to one installed back end, held in global state and preset to the
 * default one. Both directions fetch it through the same checked accessor, so a null back end is
 * noticed on use and not when it is set.
 */
#include "framework/json.h"

#include "platform/core/global.h"

namespace Zandory::QFrame {
namespace {

struct Installed {
  std::shared_ptr<Json::IJsonHelper> s_JsonHelper = std::make_shared<JsonHelper>();
};

}  // namespace

void Json::SetJsonHelper(std::shared_ptr<IJsonHelper> jsonHelper) {
  global<Installed>().s_JsonHelper = std::move(jsonHelper);
}

std::any Json::ToObject(ObjectType objectType, std::string_view json) {
  const std::shared_ptr<IJsonHelper> installed = helper();
  if (!objectType) throw std::runtime_error("Object type is invalid.");
  return installed->ToObject(objectType, json);
}

// Returns a copy of the pointer, so the back end stays alive through a call even if it is replaced
// meanwhile.
std::shared_ptr<Json::IJsonHelper> Json::helper() {
  const std::shared_ptr<IJsonHelper>& installed = global<Installed>().s_JsonHelper;
  if (!installed) throw std::runtime_error("JSON helper is invalid.");
  return installed;
}

std::string JsonHelper::ToJson(const JsonValue& obj, bool prettyPrint) { return write_json(obj, prettyPrint); }

std::any JsonHelper::ToObject(Json::ObjectType objectType, std::string_view json) {
  if (trimmed(json).empty()) return {};
  const JsonValue document = parse_json(json);
  // Null is caught here because read_record leaves a record untouched for null, which would give a
  // default record instead of an empty result.
  return document.is_null() ? std::any() : objectType(document);
}

}  // namespace Zandory::QFrame
