/*
 * Maps feature codes to updater slots, and dresses an avatar from a flat text profile.
 * StartAssetmbleCharacter resolves each item of the profile to a file, or a suit to a folder of
 * several, and starts one routine per file. A frame later each routine loads its asset, hands it
 * with a colour to an updater and counts itself off in _assetUpdateCount. The call that brings
 * this count to zero runs dressed_, so raising and lowering it must stay in balance. The slot
 * lookup and the static helpers take no part in that count.
 */
#include "avatar/assemble_character.h"

#include <algorithm>

#include "assets/bundle_cache.h"
#include "assets/bundle_names.h"
#include "avatar/color_text.h"
#include "avatar/profile/dictionary.h"
#include "avatar/profile/dressing.h"
#include "framework/asset_utils.h"
#include "framework/log.h"
#include "shell/help_textures.h"

namespace Zandory {
namespace {

using Characters::feature_types;

// Head and eye shape take the skin colour's own entry, so that both match the skin.
std::string key_of_color(Sex sex, AssetType type) {
  const bool skin = type == AssetType::head || type == AssetType::eyeshape;
  return skin ? Help::item_key(sex, AssetType::skincolor) : Help::color_key(sex, type);
}

// A missing entry gives the default colour, but one that is present and empty gives transparent.
Color color_in(const TextMap& profile, const std::string& key, Sex sex) {
  const auto entry = profile.find(key);
  if (entry == profile.end()) return Help::GetDefaultColorWithType(key, sex);
  return entry->second.empty() ? transparent : Help::StringTOColol(entry->second);
}

}  // namespace

void AssembleCharacter::awake() {
  if (!BodyMaterial) return;
  // One copy serves both objects, so a change to it shows on body and legs together, while
  // BodyMaterial itself stays as it was.
  const std::shared_ptr<Material> own = BodyMaterial->copy();
  for (const Ref<Object>& part : {BodyObject, LegObject}) {
    if (const Ref<Renderer> renderer = part ? part->get<Renderer>() : nullptr) renderer->materials = {own};
  }
}

int AssembleCharacter::GetCharacterFeatureIndex(FeatureType type) {
  // The slots follow the codes, but that the hair colours come last.
  if (type == FeatureType::hairColor) return Characters::feature_count - 1;
  const auto found = std::ranges::find(feature_types, type);
  if (found == feature_types.end()) return 0;
  // Moving hairColor to the end shifts the later codes down by one: if it stood at position 5, the
  // feature at position 6 would get slot 5. This holds only while feature_types is in ascending
  // order.
  return static_cast<int>(found - feature_types.begin()) - (type > FeatureType::hairColor ? 1 : 0);
}

Ref<Characters::FeatureUpdater> AssembleCharacter::GetFeatureUpdater(FeatureType type) const {
  const int slot = GetCharacterFeatureIndex(type);
  // An unknown code also yields slot 0, so membership has to be tested apart from the index.
  const bool known = std::ranges::count(feature_types, type) > 0 && slot < std::ssize(featureUpdaters);
  return known ? featureUpdaters[slot] : nullptr;
}

void AssembleCharacter::UpdateFeature(const Ref<FeatureUpdater>& updater, const std::shared_ptr<Asset>& asset,
                                      const Callback<bool>& completion) {
  if (updater) updater->UpdateFeature(asset, completion);
}

void AssembleCharacter::UpdateFeatureColor(const Ref<FeatureUpdater>& updater, Color color) {
  if (updater) updater->UpdateColor(color);
}

void AssembleCharacter::UpdateSkin(const Ref<FeatureUpdater>& updater, const std::shared_ptr<Asset>& asset,
                                   Color color) {
  UpdateFeature(updater, asset, nullptr);
  UpdateFeatureColor(updater, color);
}

void AssembleCharacter::StartAssetmbleCharacter(const TextMap& characterDic, Callback<Ref<Character>> callback) {
  // Loads left from an earlier call must stop here, or they would count off against the new total.
  // An earlier callback that is still waiting is dropped with them.
  stop_routines();
  if (characterDic.empty()) {
    QFrame::Log::Error("AssembleCharacter::StartAssetmbleCharacter characterDic is empty ");
    return callback(character);
  }
  dressed_ = std::move(callback);
  _assetUpdateCount = 1;  // Held until every load has been started.
  for (const AssetType type : asset_types) {
    const auto item = characterDic.find(Help::item_key(_sex, type));
    if (type == AssetType::skincolor || item == characterDic.end() || item->second.empty()) continue;

    const Color color = color_in(characterDic, key_of_color(_sex, type), _sex);
    const std::string save_name = Help::GetFilmBundleName(item->second);
    const std::string file = is_plain_name(save_name) ? QFrame::AssetUtils::FindFile(save_name) : "";
    if (file.empty()) {
      QFrame::Log::Warning("资源ab路径不存在 {0}", save_name);
    } else if (type == AssetType::suit) {
      start_suit(file, color);
    } else {
      start_load(file, Help::GetCurrentAssetBunldeName(item->second), type, color);
    }
  }
  // Gives up the hold. With two loads started the count goes from 3 to 2 here, then to 1 and 0 as
  // they end. With none it reaches 0 now, and the callback runs before this method returns.
  UpdateCharacter();
}

void AssembleCharacter::start_suit(const std::string& folder, Color color) {
  const TextMap files = Help::GetfilePathWithRootFilePath(folder);
  for (const auto& [key, type] : Help::suit_garments) {
    if (files.count(key) > 0) start_load(folder + "/" + files.at(key), files.at(key), type, color);
  }
  const std::shared_ptr<Material> body = Help::GetMaterialWithShaderName(object(), Help::body_shader);
  if (!body || files.count("bodyTX") == 0) return;
  body->set_texture("_MainTex", Help::LoadExistsImageWithPath(folder + "/" + files.at("bodyTX")));
  body->set_color("_Color", Help::GetDefaultColorWithType(Help::item_key(_sex, AssetType::skincolor), _sex));
}

void AssembleCharacter::start_load(const std::string& file, const std::string& asset_name, AssetType type,
                                   Color color) {
  ++_assetUpdateCount;
  run(StartLoadAsset(file, asset_name, type, color));
}

Routine AssembleCharacter::StartLoadAsset(std::string file, std::string asset_name, AssetType type, Color color) {
  co_await next_frame();
  const auto asset = QFrame::ResourceManager::instance().LoadAsset<Asset>(file, asset_name);
  const auto slot = static_cast<std::size_t>(type);
  // A failed load still goes on to UpdateCharacter; otherwise the count would stay above zero and
  // the callback would not come.
  if (!asset) {
    QFrame::Log::Error("AssembleCharacter::StartAssetmbleCharacter load error => {0}", file);
  } else if (slot < character->featureUpdaters.size()) {
    UpdateSkin(character->featureUpdaters[slot], asset, color);
  }
  UpdateCharacter();
}

void AssembleCharacter::UpdateCharacter() {
  if (--_assetUpdateCount == 0) dressed_(character);
}

}  // namespace Zandory
