#pragma once

#include <optional>
#include <string>
#include <vector>

#include "assets/asset_type.h"
#include "avatar/color_text.h"
#include "framework/text_map.h"

namespace Zandory::Characters {
class Character;
}

// The dictionary profile: the user's avatar as texts by key. "femalehaircut" names an item, "femalehaircutcolor" holds
// its colour and "femaleskincolor" the skin's. It is stored in "Character.json", and edited in the settings store,
// where another user's avatar has the same keys with "_other" appended.
namespace Zandory::Help {

inline std::string item_key(Sex sex, AssetType type) { return name_of(sex) + name_of(type); }
inline std::string color_key(Sex sex, AssetType type) { return item_key(sex, type) + "color"; }

/// A download value that names both platforms' URLs and the bundle, as validation keeps it.
bool is_catalogue_value(const std::string& value);

/// "Character.json" in the user's folder.
std::string character_json_path();

/// The default avatars as they were last built; absent before that.
std::optional<TextMap>& FemaleInitDictionary();
std::optional<TextMap>& MaleiniDictionary();
TextMap getDefaultFemaleDict();
TextMap getDefaultMaleDict();

/// Replaces "Character.json" in one step, and says whether it could.
bool DictionaryToJson(const TextMap& map);

// A file that is missing, or is no JSON object, reads as empty. Reading never changes it.
void JsonToDictionary(TextMap& map);
TextMap JsonToDictionaryWithPath(const std::string& path);
/// The file as compact JSON; "" for one that reads as missing.
std::string GetOtherJsonWithPath(const std::string& path);
/// "Character.json" as compact JSON, with each download value reduced to its bundle name.
std::string GetCurrentCharacterJsonStr();

/// The file with each item that cannot be had replaced by its key's default, or dropped if there is none. An empty path
/// gives the female default.
TextMap JsonCheck(const std::string& path);
TextMap JsonSelfCheck();
void setDefaultValueWithKey(TextMap& map, const std::string& key);
/// Copies the checked "Character.json" into the settings store, and selects its sex.
void UpdateSelfJson();

void SaveInitAssets(const std::string& value, const std::string& sex, AssetType type);
std::string GetInitAssetPath(const std::string& path, const std::string& sex, AssetType type);

/// For each key, the path of the folder's first file that has it in its name. Nothing when there are no keys or files.
std::optional<TextMap> GetFileDicByKeys(const std::string& folder, const std::vector<std::string>& keys);

/// White for a key that has no default.
Color GetDefaultColorWithType(const std::string& key, Sex sex);
/// A part's colour from the settings store, else its default. The avatar is not looked at.
Color GetTypeColor(AssetType type, Sex sex, const Characters::Character* character = nullptr);
Color GetOtherTypeColor(AssetType type, Sex sex, const Characters::Character* character = nullptr);

/// `origin` with the colours and suits for which `dest` has a value.
TextMap CombineDictionary(TextMap origin, const TextMap& dest);
/// Overwrites those keys of `origin` for which `dest` has a value.
TextMap& CombineDictionary(TextMap& origin, const TextMap& dest, const std::vector<std::string>& keys);

}  // namespace Zandory::Help
