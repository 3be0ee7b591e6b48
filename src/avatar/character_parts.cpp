// The half of `CharacterManager` that changes one part.
#include <algorithm>

#include "assets/bundle_cache.h"
#include "avatar/assemble_character.h"
#include "avatar/character_manager.h"
#include "avatar/color_text.h"
#include "avatar/profile/dictionary.h"
#include "avatar/updaters/body_updaters.h"
#include "avatar/updaters/head_updaters.h"
#include "framework/asset_utils.h"
#include "framework/extensions.h"
#include "framework/log.h"
#include "framework/path.h"

namespace Zandory {

using namespace Characters;

namespace {

using Wear = std::function<void(const std::shared_ptr<Asset>&)>;

/// For an item that is a folder of two files: loads each that is there, by a word in its name, and hands it on.
void wear_halves(const std::string& path, std::pair<std::string, Wear> first, std::pair<std::string, Wear> second) {
  const auto files = Help::GetFileDicByKeys(QFrame::AssetUtils::FindFile(path), {first.first, second.first});
  if (!files) return log_fault("There is no item in the folder \"{}\"", path);
  for (const auto& [key, wear] : {first, second}) {
    // An item may bring just one of its halves. A suit folder with only a "top" file dresses the
    // top and leaves the bottom as it was.
    if (files->count(key) == 0) continue;
    const std::string& file = files->at(key);
    wear(QFrame::ResourceManager::instance().LoadAsset<Asset>(file, QFrame::Path::GetFileName(file, false)));
  }
}

// Gives null when the name is empty, the file is not found or the load fails. Each case is logged
// here, so the caller need not report it again.
std::shared_ptr<Asset> load_item(const FeatureData& part, FeatureType type, bool prefixed) {
  if (part.name.empty()) {
    QFrame::Log::Warning("updateCharacterFeature assetName is null");
    return nullptr;
  }
  // The prefix goes into both the file's name and the asset's name: "cap" becomes "bs_cap" in the
  // search and in the load alike.
  const std::string name = (prefixed ? "bs_" : "") + part.name;
  const std::string file = QFrame::AssetUtils::FindFile(*QFrame::Path::GetCombinePath({part.path, name}));
  if (file.empty()) {
    log_fault("updateCharacterFeature abName is null => {0}", name_of(type));
    return nullptr;
  }
  log_info("updateCharacterFeature abName => {0}, assetName => {1}, featureType => {2}", file, name, name_of(type));
  std::shared_ptr<Asset> asset = QFrame::ResourceManager::instance().LoadAsset<Asset>(file, name);
  if (!asset) log_fault("updateCharacterFeature skinObj is null => {0}", name_of(type));
  return asset;
}

void color_hair(const AssembleCharacter& slots, const std::string& text) {
  const std::vector<std::string> groups = Help::hsb_groups(text);
  // With one group, front and back are the same element, so the hair gets a single colour from
  // root to end. Two groups give a start and an end colour; none, or three and more, give white
  // for both.
  const bool readable = groups.size() == 1 || groups.size() == 2;
  const Color start = readable ? Help::HSB2RGB(groups.front()) : white;
  const Color end = readable ? Help::HSB2RGB(groups.back()) : white;
  log_info("haircolor => {0} {1}", Help::color_text(start), Help::color_text(end));
  // The caller may have checked the hair slot and not this one, so the slot can be empty. The cast
  // then gives null and the hair keeps its colour.
  if (auto* hair = dynamic_cast<HairColorUpdater*>(slots.GetFeatureUpdater(FeatureType::hairColor).get())) {
    hair->UpdateColor(start);
    hair->UpdateEndColor(end);
  }
}

}  // namespace

void CharacterManager::UpdateCharacterSkin(const Ref<Character>& character, const std::optional<FeatureData>& data,
                                           bool bTovika) {
  // The colour waits for the item to be in place, as it has to land on the new part. The callback
  // copies the avatar's reference and the data, because it may run after the caller's own are
  // gone.
  UpdateCharacterFeature(character, data, bTovika, {this, [=, this](bool in_place) {
                                                      if (in_place)
                                                        UpdateCharacterFeatureColor(character, data, bTovika);
                                                    }});
  // Runs in the next frame whether or not the item went on, and tests the avatar again because it
  // may have been destroyed by then.
  after(next_frame(), [character] {
    if (character) OrvelExtensions::UpdateMeshRenders(character->object());
  });
}

void CharacterManager::UpdateCharacterFeature(const Ref<Character>& character, const std::optional<FeatureData>& data,
                                              bool bTovika, const Callback<bool>& handleUpdateComplete) {
  if (!character) return log_error("updateCharacterFeature param character is null");
  if (!data) return log_error("updateCharacterFeature param featuredata is null");
  const auto type = static_cast<FeatureType>(data->type);
  // An avatar without an AssembleCharacter gets a new one here. Its list of updaters is empty, so
  // the call ends at the test below with a log line.
  const Ref<FeatureUpdater> updater =
      OrvelExtensions::GetOrAddComponent<Zandory::AssembleCharacter>(character->object()).GetFeatureUpdater(type);
  log_info("updateCharacterFeature FeatureType {0}", name_of(type));
  if (!updater) return log_info("updateCharacterFeature featureUpdater is null");

  // This and the lambdas below capture by reference, so they must be called before this method
  // returns. Storing one for a later frame would leave it with dangling references.
  const Wear wear = [&](const auto& asset) { updater->UpdateFeature(asset, handleUpdateComplete); };
  switch (type) {
    case FeatureType::skinColor:
    // A pure colour has no file to load. The updater is still called, with null, because it
    // carries the completion that leads on to the colouring.
    case FeatureType::hairColor: return wear(nullptr);
    case FeatureType::freckle:
      // Both halves carry the same completion, so a folder that holds both can report twice, and
      // UpdateCharacterSkin then colours twice.
      return wear_halves(data->path, {"head", wear}, {"eye", [&](const auto& asset) {
                                                        updater_as<HeadFreckleUpdater>(updater).UpdateEyeFreckleFeature(
                                                            asset, handleUpdateComplete);
                                                      }});
    case FeatureType::headTattoo:
      return wear_halves(data->path, {"head", wear}, {"eye", [&](const auto& asset) {
                                                        updater_as<HeadTattooUpdater>(updater).UpdateEyeTattooFeature(
                                                            asset, handleUpdateComplete);
                                                      }});
    case FeatureType::suit: {
      const SuitUpdater& suit = updater_as<SuitUpdater>(updater);
      // The halves go straight to the top and bottom updaters, without a completion. A suit
      // therefore does not report back through handleUpdateComplete.
      const Wear wear_top = [&](const auto& asset) { suit.topUpdater->UpdateFeature(asset, nullptr); };
      const Wear wear_bottom = [&](const auto& asset) { suit.bottomUpdater->UpdateFeature(asset, nullptr); };
      return wear_halves(data->path, {"top", wear_top}, {"bottom", wear_bottom});
    }
    default:
      // Without an asset the updater is not called, so the old part stays on and no colour
      // follows.
      if (const auto asset = load_item(*data, type, bTovika && CheckAddPrefixFeature(type))) wear(asset);
  }
}

void CharacterManager::UpdateCharacterFeatureColor(const Ref<Character>& character,
                                                   const std::optional<FeatureData>& data, bool) {
  if (!character) return log_error("UpdateCharacterFeatureColor param character is null");
  if (!data) return log_error("UpdateCharacterFeatureColor param featuredata is null");
  const auto type = static_cast<FeatureType>(data->type);
  const auto& slots = OrvelExtensions::GetOrAddComponent<Zandory::AssembleCharacter>(character->object());
  log_info("UpdateCharacterFeatureColor featureType => {0} colorData => {1}", name_of(type), data->color);
  if (!slots.GetFeatureUpdater(type)) return log_info("UpdateCharacterFeatureColor featureUpdater is null");

  // An updater that the avatar lacks is passed over by UpdateFeatureColor, so callers can name a
  // feature without testing for it.
  const auto apply = [&](FeatureType to, Color color) { slots.UpdateFeatureColor(slots.GetFeatureUpdater(to), color); };
  switch (type) {
    case FeatureType::skinColor:
      if (data->color.empty()) return log_error("UpdateCharacterFeatureColor skinColor color is null");
      // Skin shows on three parts, so one skin colour is sent to all of them; colouring only the
      // first would leave the face in the old tone.
      for (const FeatureType to : {type, FeatureType::head, FeatureType::eyeshape})
        apply(to, Help::HSB2RGB(data->color));
      return;
    case FeatureType::hair:
    case FeatureType::hairColor:
      if (data->color.empty()) return log_error("UpdateCharacterFeatureColor hariColor color is null");
      // Hair has its colour applied through the hairColor updater, not through the one that swaps
      // the hair itself.
      return color_hair(slots, data->color);
    case FeatureType::head:
    case FeatureType::eyeshape:
      // The part's own colour text is ignored in favour of the colour that the skin updater holds,
      // so a new head matches the body. If the skin colour is applied later, its case above
      // recolours head and eye shape again.
      return apply(type, updater_as<SkinColorUpdater>(slots.GetFeatureUpdater(FeatureType::skinColor)).GetSkinColor());
    default:
      if (data->color.empty()) return log_error("UpdateCharacterFeatureColor color is null");
      return apply(type, Help::HSB2RGB(data->color));
  }
}

bool CharacterManager::CheckAddPrefixFeature(FeatureType type) {
  using enum FeatureType;
  // A feature added here is looked up for a Tovika avatar only under its prefixed name, with no
  // second try without the prefix, so such a file has to exist for each of its items.
  return std::ranges::count(std::array{hair, head, eyebrow, eyeshape, glass, earrings, headWear}, type) > 0;
}

}  // namespace Zandory
