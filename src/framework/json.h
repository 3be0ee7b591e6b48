#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>

#include "framework/json_records.h"

namespace Zandory::QFrame {

/// Records as JSON text, through a replaceable back end. json_records.h says what a record is.
class Json {
 public:
  /// A record type as a value: it makes one from a document.
  using ObjectType = std::any (*)(const JsonValue&);

  template <class T>
  static std::any type_of(const JsonValue& json) {
    T record{};
    read_record(json, record);
    return record;
  }

  class IJsonHelper {
   public:
    virtual ~IJsonHelper() = default;
    virtual std::string ToJson(const JsonValue& obj, bool prettyPrint) = 0;
    /// Empty for a text that holds nothing, or null.
    virtual std::any ToObject(ObjectType objectType, std::string_view json) = 0;

    template <class T>
    std::optional<T> ToObject(std::string_view json) {
      std::any record = ToObject(type_of<T>, json);
      return record.has_value() ? std::optional<T>(std::any_cast<T>(std::move(record))) : std::nullopt;
    }
  };

  /// With a null back end every later call throws.
  static void SetJsonHelper(std::shared_ptr<IJsonHelper> jsonHelper);

  /// Always indented.
  template <class T>
  static std::string ToJson(const T& obj) {
    return helper()->ToJson(write_record(obj), true);
  }

  /// Nothing for a blank text or "null". Throws `JsonError` for text that is not JSON or does not fit.
  template <class T>
  static std::optional<T> ToObject(std::string_view json) {
    return helper()->ToObject<T>(json);
  }

  static std::any ToObject(ObjectType objectType, std::string_view json);

 private:
  static std::shared_ptr<IJsonHelper> helper();
};

/// The default back end.
class JsonHelper final : public Json::IJsonHelper {
 public:
  using IJsonHelper::ToObject;

  std::string ToJson(const JsonValue& obj, bool prettyPrint) override;
  std::any ToObject(Json::ObjectType objectType, std::string_view json) override;
};

}  // namespace Zandory::QFrame
