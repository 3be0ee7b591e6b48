/*
 * Carries the avatar's texts between "Character.json", the settings store and the defaults. JSON
 * files are read through read_object, which turns a missing or unreadable one into nothing;
 * JsonCheck then tests each entry with is_sound and puts the default in place of those that fail.
 * UpdateSelfJson copies the checked entries into the settings store, where the colour getters look
 * before they turn to the defaults. Each default lookup builds the whole map again and so replaces
 * the stored FemaleInitDictionary or MaleiniDictionary.
 */
#include "avatar/profile/dictionary.h"

#include <algorithm>

#include "assets/bundle_files.h"
#include "assets/bundle_names.h"
#include "assets/character_profile.h"
#include "framework/file_utility.h"
#include "framework/json_records.h"
#include "platform/storage/settings.h"
#include "shell/help.h"

namespace Zandory::Help {
namespace {

namespace FileUtility = CommonUtils::FileUtility;

// A missing file gives nothing without a log entry, since a user may not have one yet; bad JSON,
// or JSON that is not an object, is logged first.
std::optional<JsonValue> read_object(const std::string& path) {
  if (!FileUtility::Exists(path)) return std::nullopt;
  try {
    JsonValue document = parse_json(FileUtility::ReadText(path));
    if (document.is_object()) return document;
    log_fault("The profile {} is no JSON object", path);
  } catch (const JsonError& error) {
    log_fault("The profile {} cannot be read: {}", path, error.what());
  }
  return std::nullopt;
}

// Tests for "female" because "female" also contains "male". Keys with neither word count as male.
Sex sex_of_key(const std::string& key) { return contains(key, "female") ? Sex::female : Sex::male; }

TextMap defaults_of(Sex sex) { return sex == Sex::female ? getDefaultFemaleDict() : getDefaultMaleDict(); }

// Colours pass unchecked. A download value needs at least three comma-separated parts; other
// values must be plain names present in the bundle folder, whose path has to end in a separator
// because the name is appended directly.
bool is_sound(const std::string& key, const std::string& value, const std::string& bundle_folder) {
  if (contains(key, "color")) return true;
  if (is_download_value(value)) return is_catalogue_value(value);
  // A suit is a folder.
  return is_plain_name(value) && (is_file(bundle_folder + value) || is_folder(bundle_folder + value));
}

// The suffix applies to the stored key only: "femalehaircutcolor_other" falls back to the default
// of "femalehaircutcolor".
Color stored_color(AssetType type, Sex sex, const char* suffix) {
  const std::optional<std::string> stored = settings().text(color_key(sex, type) + suffix);
  return stored ? StringTOColol(*stored) : GetDefaultColorWithType(color_key(sex, type), sex);
}

}  // namespace

bool is_catalogue_value(const std::string& value) { return is_download_value(value) && split(value, ',').size() > 2; }

std::string character_json_path() { return GetCurrentUserInfoFolder() + CharacterJsonName; }

bool DictionaryToJson(const TextMap& map) {
  const std::string text = write_json(write_record(map));
  DebugLog(text);
  return FileUtility::WriteText(character_json_path(), text);
}

// Merges into the map: keys that the file lacks keep their values, and a missing file changes
// nothing.
void JsonToDictionary(TextMap& map) {
  for (const auto& [key, value] : JsonToDictionaryWithPath(character_json_path())) map[key] = value;
}

TextMap JsonToDictionaryWithPath(const std::string& path) {
  TextMap map;
  // The document is a named local so that it outlives the loop over its items.
  const JsonValue document = read_object(path).value_or(JsonValue::object());
  for (const auto& [key, value] : document.items()) map.emplace_back(key, text_form(value));
  return map;
}

std::string GetOtherJsonWithPath(const std::string& path) {
  const std::optional<JsonValue> document = read_object(path);
  return document ? write_json(*document) : "";
}

std::string GetCurrentCharacterJsonStr() {
  TextMap map = JsonToDictionaryWithPath(character_json_path());
  for (auto& [key, value] : map) value = GetCurrentAssetBunldeName(value);
  return write_json(write_record(map));
}

// Looks only at keys the file has, so absent ones are not filled in and a missing file gives an
// empty map. An eye makeup of "none" with no such file fails the check, but its default is "none"
// again.
TextMap JsonCheck(const std::string& path) {
  DebugLog(path);
  if (path.empty()) {
    log_error("我去 jsonpath为空");
    return getDefaultFemaleDict();
  }
  const std::string bundle_folder = GetBodyABSaveFolder();
  TextMap checked;
  for (const auto& [key, value] : JsonToDictionaryWithPath(path)) {
    if (is_sound(key, value, bundle_folder)) {
      checked[key] = value;
    } else {
      setDefaultValueWithKey(checked, key);
    }
  }
  DebugLog(checked.size());
  return checked;
}

TextMap JsonSelfCheck() { return JsonCheck(character_json_path()); }

void setDefaultValueWithKey(TextMap& map, const std::string& key) {
  const TextMap defaults = defaults_of(sex_of_key(key));
  if (defaults.count(key) > 0) map[key] = defaults.at(key);
}

void UpdateSelfJson() {
  const TextMap map = JsonSelfCheck();
  // The first key alone decides the sex; an empty map leaves the selected one as it was.
  if (!map.empty()) CharacterProfile::UpdateSex(sex_of_key(map.front().first));
  for (const auto& [key, value] : map) settings().set(key, value);
}

void SaveInitAssets(const std::string& value, const std::string& sex, AssetType type) {
  settings().set(sex + name_of(type), value);
}

std::string GetInitAssetPath(const std::string&, const std::string& sex, AssetType type) {
  return settings().text(sex + name_of(type)).value_or("");
}

// Keys without a matching file are left out, so the result can be present but empty. One file may
// serve several keys: "eyeball_1" matches both "eye" and "eyeball".
std::optional<TextMap> GetFileDicByKeys(const std::string& folder, const std::vector<std::string>& keys) {
  const std::vector<std::string> names = file_names_in(folder);
  if (keys.empty() || names.empty()) return std::nullopt;
  TextMap found;
  for (const std::string& key : keys) {
    // Not the whole path: in a folder such as "Desktop" or "headfreckle", every file would match.
    const auto name = std::ranges::find_if(names, [&](const std::string& name) { return contains(name, key); });
    if (name != names.end()) found[key] = std::filesystem::path(folder) / *name;
  }
  return found;
}

Color GetDefaultColorWithType(const std::string& key, Sex sex) {
  const TextMap defaults = defaults_of(sex);
  return defaults.count(key) > 0 ? StringTOColol(defaults.at(key)) : white;
}

Color GetTypeColor(AssetType type, Sex sex, const Characters::Character*) { return stored_color(type, sex, ""); }

Color GetOtherTypeColor(AssetType type, Sex sex, const Characters::Character*) {
  return stored_color(type, sex, "_other");
}

// With "femalehead" and "femalesuit" in both maps, only the suit is taken from dest. The keys are
// gathered first, so origin is not changed while it is being walked; the returned reference is to
// the parameter, and the result is copied from it.
TextMap CombineDictionary(TextMap origin, const TextMap& dest) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : origin) {
    if (contains(key, "color") || contains(key, "suit")) keys.push_back(key);
  }
  return CombineDictionary(origin, dest, keys);
}

// Never adds a key: it must be in both maps, and an empty text in dest leaves the value of origin.
TextMap& CombineDictionary(TextMap& origin, const TextMap& dest, const std::vector<std::string>& keys) {
  for (const std::string& key : keys) {
    if (origin.count(key) > 0 && dest.count(key) > 0 && !dest.at(key).empty()) origin[key] = dest.at(key);
  }
  return origin;
}

}  // namespace Zandory::Help
