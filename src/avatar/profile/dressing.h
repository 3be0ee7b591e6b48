#pragma once

#include <string>
#include <utility>

#include "avatar/character.h"
#include "framework/text_map.h"

namespace Zandory {

/// A request to put one item of a dictionary profile on an avatar.
struct BodyTypeData {
  /// For the user's own avatar: with the value's save name, and the colour that the settings store has for the part.
  static BodyTypeData of(Ref<Characters::Character> character, Sex sex, AssetType type, const std::string& value);

  AssetType _assetType = AssetType::top;
  Ref<Characters::Character> _character;
  /// A bundle name or a download value.
  std::string _assetBundleName;
  /// The item's file, or a suit's folder, in the bundle folder.
  std::string _assetBundleSaveName;
  /// "female" or "male".
  std::string _sex;
  Color _color = white;
  /// Called once the item has been handed to its updater, whatever came of that.
  Callback<const BodyTypeData&> MyHanderAssembleCharacterItemBack;
  /// Takes the skin colour from another user's keys.
  bool bOtherBody = false;
};

namespace Help {

inline constexpr char body_shader[] = "Zandory/Body";

/// The garments of a suit, by their key in `GetfilePathWithRootFilePath`.
inline constexpr std::pair<const char*, AssetType> suit_garments[] = {
    {"bottoms", AssetType::bottom}, {"shoes", AssetType::shoe}, {"tops", AssetType::top}};

/// Where `Character::featureUpdaters` has the updater of a part; nothing for one that this sex is not dressed in.
std::optional<int> profile_slot(Sex sex, AssetType type);

/// Waits a frame, puts the item on and reports.
Routine StartAssembleCharacter(BodyTypeData request);

/// The names of a suit's files under "bottoms", "shoes", "tops" and "bodyTX".
TextMap GetfilePathWithRootFilePath(const std::string& folder);

/// That of the first active skinned mesh with the shader, or null.
std::shared_ptr<Material> GetMaterialWithShaderName(Object& object, std::string_view shader);

/// Destroys the user's avatar and, 0.1 s later, marks it as changed.
Routine ClearSelfCharater2();

}  // namespace Help
}  // namespace Zandory
