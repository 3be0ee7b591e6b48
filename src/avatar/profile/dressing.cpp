/*
 * Puts a single profile item on an avatar. BodyTypeData::of gathers names and colour,
 * StartAssembleCharacter waits a frame and hands the request to wear, and wear finds the file and
 * the updater for the item's type. Suits take their own path, as one folder holds several garments
 * and perhaps a body texture. The request's callback then reports back to the dresser, which
 * counts its items by it.
 */
#include "avatar/profile/dressing.h"

#include "assets/bundle_files.h"
#include "assets/bundle_names.h"
#include "avatar/character_spawner.h"
#include "avatar/profile/dictionary.h"
#include "avatar/updaters/eye_updaters.h"
#include "avatar/updaters/mesh_updater.h"
#include "framework/log.h"
#include "platform/storage/settings.h"
#include "shell/help.h"
#include "shell/help_textures.h"

namespace Zandory {

using namespace Characters;

namespace {

constexpr Color fallback_skin{243 / 255.0f, 203 / 255.0f, 202 / 255.0f, 1};

// The key follows the avatar's owner: "femaleskincolor" for the user, "femaleskincolor_other" for
// another female avatar.
Color skin_color(const BodyTypeData& request) {
  const auto stored = settings().text(request._sex + "skincolor" + (request.bOtherBody ? "_other" : ""));
  return stored ? Help::StringTOColol(*stored) : fallback_skin;
}

template <class T>
T& updater_in(const BodyTypeData& request, int slot) {
  return updater_as<T>(request._character->featureUpdaters.at(slot));
}

// Garments that the folder lacks are skipped and their updaters left alone. Slots are asked for as
// male because a female shoe has none, and dereferencing the empty result would be undefined;
// bottom, shoe and top have the same numbers for both sexes.
void wear_suit(const BodyTypeData& request, const std::string& folder) {
  const TextMap files = Help::GetfilePathWithRootFilePath(folder);
  if (files.empty()) log_fault("There is no suit in the folder \"{}\"", folder);
  for (const auto& [key, type] : Help::suit_garments) {
    if (files.count(key) == 0) continue;
    // A suit's shoes go on either sex.
    updater_in<MeshUpdater>(request, *Help::profile_slot(Sex::male, type))
        .UpdateMesh(folder + "/" + files.at(key), files.at(key), request._color);
  }
  const std::shared_ptr<Material> body =
      Help::GetMaterialWithShaderName(request._character->object(), Help::body_shader);
  if (!body) throw std::logic_error("the avatar has no body to put a suit on");
  // Without a "bodyTX" file the default texture is set again, so that the one from an earlier suit
  // does not stay on the body.
  body->set_texture("_MainTex", files.count("bodyTX") > 0
                                    ? Help::LoadExistsImageWithPath(folder + "/" + files.at("bodyTX"))
                                    : request._character->BodyDefultTexture);
  body->set_color("_Color", skin_color(request));
}

void wear(const BodyTypeData& request) {
  const AssetType type = request._assetType;
  const std::optional<int> slot = Help::profile_slot(request._sex == "female" ? Sex::female : Sex::male, type);
  // A suit has no slot of its own and must be let through; any other type without one, such as eye
  // makeup, is passed over without a log entry.
  if (!slot && type != AssetType::suit) return;

  const std::string name = Help::GetCurrentAssetBunldeName(request._assetBundleName);
  const std::string& stored_as = Help::is_built_in(name) ? name : request._assetBundleSaveName;
  // The name is about to be appended to the folder path, so anything but a plain name is refused
  // here.
  if (!is_plain_name(stored_as)) return log_fault("\"{}\" names no item in the bundle folder", name);
  const std::string file = Help::GetBodyABSaveFolder() + stored_as;

  switch (type) {
    case AssetType::suit: return wear_suit(request, file);
    case AssetType::head: return updater_in<MeshUpdater>(request, *slot).UpdateMesh(file, name, skin_color(request));
    case AssetType::eyeshape:
      return updater_in<EyeShapeUpdater>(request, *slot).UpdateMesh(file, name, skin_color(request));
    case AssetType::eyeball: return updater_in<EyeballUpdater>(request, *slot).UpdateMesh(file, name, request._color);
    case AssetType::mouth:
    case AssetType::beard:
    case AssetType::eyelash:
      return updater_in<TextureUpdater>(request, *slot).UpdateTexture(file, name, request._color);
    default: return updater_in<MeshUpdater>(request, *slot).UpdateMesh(file, name, request._color);
  }
}

}  // namespace

// The fields are filled by position, so this order must match their declaration. The colour is
// that of the user's own avatar; requests for another user set it afterwards.
BodyTypeData BodyTypeData::of(Ref<Character> character, Sex sex, AssetType type, const std::string& value) {
  return {type,
          std::move(character),
          value,
          Help::GetSaveBundleName(value),
          Zandory::name_of(sex),
          Help::GetTypeColor(type, sex)};
}

// The index in the list is the slot: bottom is 0, haircut 5, beard 9. Female eyelashes take 10,
// which moves glasses to 11; males have no eyelash slot, so their glasses are 10. The shoe stays
// in the list for females too, or every later slot would shift by one.
std::optional<int> Help::profile_slot(Sex sex, AssetType type) {
  using enum AssetType;
  const bool female = sex == Sex::female;
  if (type == (female ? shoe : eyelash)) return std::nullopt;
  if (type == glass) return female ? 11 : 10;
  constexpr std::array order{bottom, shoe, top, eyebrow, eyeball, haircut, head, mouth, eyeshape, beard, eyelash};
  const auto found = std::ranges::find(order, type);
  return found == order.end() ? std::nullopt : std::optional<int>(found - order.begin());
}

// The request is taken by value because the routine must own it across the wait.
Routine Help::StartAssembleCharacter(BodyTypeData request) {
  co_await next_frame();
  QFrame::Log::Warning("StartAssemble  {0}", Zandory::name_of(request._assetType));
  // The avatar may be gone after the wait. The callback still runs then, or the dresser's count
  // would never reach zero.
  if (request._character) wear(request);
  request.MyHanderAssembleCharacterItemBack(request);
}

// Names ending in "meta" are left out of the log only; suit_files receives the whole list.
TextMap Help::GetfilePathWithRootFilePath(const std::string& folder) {
  const std::vector<std::string> names = file_names_in(folder);
  for (const std::string& name : names) {
    if (!name.ends_with("meta")) DebugLog(name);
  }
  return suit_files(names);
}

// The first matching mesh decides. Null means that no mesh uses the shader, which wear_suit turns
// into an exception.
std::shared_ptr<Material> Help::GetMaterialWithShaderName(Object& object, std::string_view shader) {
  const std::vector<Ref<SkinnedRenderer>> meshes = meshes_with_shader(object, shader);
  return meshes.empty() ? nullptr : meshes.front()->shared_material();
}

Routine Help::ClearSelfCharater2() {
  if (Character::user()) {
    // Has to come before DestroyUser, which empties Character::user().
    Character::user()->SetActive(false);
    CharacterSpawner::instance().DestroyUser();
  }
  co_await seconds(0.1f);
  // Set after the pause whether or not there was an avatar to remove.
  settings().set(CHARATER_IS_CHANGE, 1);
}

}  // namespace Zandory
