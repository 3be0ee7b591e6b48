/*
 * Converts the older profile in one attempt that may span a server request. The items are split
 * into two maps: built-in ones go straight into the new profile, the others wait for the server to
 * give their download values. When both are settled, the new file is written, its digest is stored
 * and its bundles are fetched; the old file is deleted after that. The digest is what tells an
 * attempt's own output from a save made by the user, so it must be stored between the writing and
 * the fetching.
 */
#include "avatar/profile/migration.h"

#include "assets/bundle_names.h"
#include "assets/character_profile.h"
#include "avatar/profile/dictionary.h"
#include "framework/extensions.h"
#include "framework/file_utility.h"
#include "platform/core/text.h"
#include "platform/storage/settings.h"
#include "shell/help.h"

namespace Zandory {
namespace {

namespace FileUtility = CommonUtils::FileUtility;

std::string field(const JsonValue& object, const char* name) {
  return object.contains(name) ? text_form(object[name]) : "";
}

/// An entry of the server's answer that names a current item. An answer with any other entry is none at all.
bool is_item(const JsonValue& entry) {
  const auto text = [&](const char* name) {
    return entry.contains(name) && (entry[name].is_string() || entry[name].is_number());
  };
  return entry.is_object() && text("res_name") && text("download_url_all") && !field(entry, "res_name").empty() &&
         Help::is_catalogue_value(field(entry, "download_url_all"));
}

/// The settings key of a digest of the "Character.json" that an attempt wrote, while the old file stays.
constexpr char written_key[] = "OldJsonToNewJsonWrote";

std::string digest_of_profile() {
  const std::string path = Help::character_json_path();
  return FileUtility::Exists(path) ? Help::GetMD5(FileUtility::ReadText(path)) : "";
}

/// Whether "Character.json" is the user's own save, which no attempt may replace: it is there, and it is not the one
/// that an attempt wrote. So one saved before any attempt got as far as writing is the user's too.
bool is_users_own_save() {
  const std::string digest = digest_of_profile();
  const std::optional<std::string> written = settings().text(written_key);
  // Without a stored digest the comparison is unequal too, so any file that is there then counts
  // as the user's.
  return !digest.empty() && digest != written;
}

void remember_written(const std::optional<std::string>& digest) {
  if (digest) {
    settings().set(written_key, *digest);
  } else {
    settings().remove(written_key);
  }
  settings().save();
}

}  // namespace

void OldJsonToNewJson::awake() { on_message("MyOldJsonToNewJson", &OldJsonToNewJson::MyOldJsonToNewJson); }

void OldJsonToNewJson::MyOldJsonToNewJson() {
  // A retry after a failed request comes through here as well, so nothing from the last attempt
  // may stay in the maps.
  newDictionary.clear();
  needRequesDictionary.clear();
  oldJsonPath = CharacterProfile::file_path();
  if (!FileUtility::Exists(oldJsonPath)) return give_up();
  // The old path is already set at this point, so the adoption can delete the old file even though
  // nothing was converted.
  if (is_users_own_save()) return adopt(Help::character_json_path());
  try {
    const JsonValue profile = parse_json(FileUtility::ReadText(oldJsonPath));
    if (!profile.is_object()) throw JsonError("it is not an object");
    if (profile.empty()) return;
    convert(profile);
  } catch (const std::exception& error) {
    log_fault("{} is not a profile: {}", oldJsonPath, error.what());
    return give_up();
  }

  if (needRequesDictionary.empty()) return save_and_adopt();
  NetworkService::PostHttpRequest(ZandoryInterface::GET_OLD2NEW_DATA, {{"res_name", request_name()}},
                                  {this, [this](const ResultMap& reply) { RequestSucces(reply); }},
                                  {this, [this](const TextMap& failure) { RequestFail(failure); }});
}

std::string OldJsonToNewJson::RGBChangeToNewRGB(std::string_view text) {
  const std::optional<float> value = parse_number<float>(text);
  if (!value) throw JsonError(fmt::format("\"{}\" is no colour component", text));
  // Seven significant digits: "255" gives "1", "51" gives "0.2" and "128" gives "0.5019608".
  return fmt::format("{:.7G}", *value / 255);
}

void OldJsonToNewJson::convert(const JsonValue& profile) {
  // Must come before the features, because each of their keys begins with this text.
  if (profile.contains("sex")) sexStr = name_of(field(profile, "sex") == "1" ? Sex::male : Sex::female);
  for (const JsonValue& feature : profile.value("selectedFeatures", JsonValue::array())) convert_feature(feature);
}

void OldJsonToNewJson::convert_feature(const JsonValue& feature) {
  const std::vector<std::string> id = split(field(feature, "assetID"), '/');  // "assets/SEX/PART/BUNDLE"
  if (id.size() < 4) return;
  // "assets/female/top/BUNDLE" in a female profile gives the key "femaletop". The sex comes from
  // the profile and not from the second segment.
  const std::string key = sexStr + id[2];
  const std::string& bundle = id[3];

  const auto channel = [&](const char* name) { return RGBChangeToNewRGB(field(feature.at("color"), name)); };
  // The colour is kept for every converted item, whether or not the server has to resolve its
  // bundle. All four components, alpha too, are divided by 255.
  newDictionary[key + "color"] =
      fmt::format("RGBA({},{},{},{})", channel("r"), channel("g"), channel("b"), channel("a"));
  (Help::is_built_in(bundle) ? newDictionary : needRequesDictionary)[key] = bundle;
}

std::string OldJsonToNewJson::request_name() const {
  std::string top, bottom, shoes, others;
  for (const auto& [key, bundle] : needRequesDictionary) {
    // The bundle name decides the slot, not the key. A garment that is not needed leaves its slot
    // empty, so a top T and another item O give "T##,O".
    if (contains(bundle, "bottoms")) {
      bottom = bundle;
    } else if (contains(bundle, "tops")) {
      top = bundle;
    } else if (contains(bundle, "shoes")) {
      shoes = bundle;
    } else {
      log_error("item.Key=={}", key);
      log_error("item.Value=={}", bundle);
      others += "," + bundle;
    }
  }
  return fmt::format("{}#{}#{}{}", top, bottom, shoes, others);
}

void OldJsonToNewJson::RequestSucces(const ResultMap& reply) {
  const JsonValue& items = reply.value(ZandoryInterface::REQUESTRS, JsonValue());
  if (!items.is_array()) return RequestFail({{ZandoryInterface::ERRORMESSAGE, "the reply holds no list of items"}});
  // All entries are checked before the first is used, so an answer counts as a whole or not at
  // all.
  if (!std::ranges::all_of(items, is_item)) {
    return RequestFail({{ZandoryInterface::ERRORMESSAGE, "the reply has an entry that is no item"}});
  }
  for (const JsonValue& item : items) {
    const std::string name = field(item, "res_name"), value = field(item, "download_url_all");
    const std::size_t parts = split(name, '#').size();
    log_error("{}", parts);
    // A name with three parts, such as "T#B#S", stands for a whole suit and goes under one key,
    // "femalesuit" or "malesuit".
    if (parts > 2) {
      newDictionary[sexStr + "suit"] = value;
      continue;
    }
    log_error("我不是套装");
    // The answer names the old bundle and not the key, so the keys are found by value; several
    // keys may share one bundle.
    for (const auto& [key, bundle] : needRequesDictionary) {
      if (bundle == name) newDictionary[key] = value;
    }
  }
  save_and_adopt();
}

void OldJsonToNewJson::RequestFail(const TextMap& failure) {
  Help::DebugLog(SystemExtensions::MapToString(&failure));
  // Counting from 3, the first failure leaves 2 and the second leaves 1, each with a new attempt;
  // the third gives up.
  if (requestCount < 2) return give_up();
  --requestCount;
  MyOldJsonToNewJson();
}

void OldJsonToNewJson::save_and_adopt() {
  // The user may have saved an avatar while the server was being asked.
  if (is_users_own_save()) return adopt(Help::character_json_path());
  if (!Help::DictionaryToJson(newDictionary)) return give_up();
  // Stored before the downloads start. If they fail, the next attempt recognises the file as an
  // earlier attempt's and converts the old profile again instead of taking it for the user's save.
  remember_written(digest_of_profile());
  adopt(Help::character_json_path());
}

void OldJsonToNewJson::adopt(const std::string& profile) {
  // Until every bundle that the new profile names is there, the old one is all that holds those items.
  initInitCharacer->SendJson(profile, [old = oldJsonPath] {
    guarded("Deleting the older profile", [&] { FileUtility::DeleteFile(old); });
    // With the digest gone, the new file counts as the user's own save from here on, and later
    // messages will not replace it.
    remember_written(std::nullopt);
  });
}

}  // namespace Zandory
