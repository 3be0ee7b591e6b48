#include "tracking/multi_face/tovika_charactor.h"

#include <cmath>

#include "avatar/character_manager.h"
#include "framework/extensions.h"
#include "platform/input/input.h"
#include "shell/home.h"
#include "shell/home_native.h"
#include "tracking/multi_face/poses.h"
#include "tracking/multi_face/touch_handler.h"
#include "tracking/photo/render_to_photo.h"
#include "tracking/singleton.h"

namespace Zandory {

using Characters::Character;

namespace {

constexpr float avatar_scale = 120;
constexpr int known_faces = 8;
constexpr int fade_frames = 20;

Singleton& modes() { return Singleton::GetInstance(); }

int index_after(int index) { return index >= HomeNative::_getMaxCountOfAvatars() - 1 ? 0 : index + 1; }

/// The avatar's angles for a solved head's. A solve may put the head behind the camera, which mirrors it.
Vec3 avatar_euler(Vec3 head, bool in_front) {
  const auto if_slight = [](float angle) { return std::abs(angle) <= 20 ? angle : 0; };
  if (!in_front) return {-if_slight(head.x), 180 - head.y, 180 - head.z};
  // The roll is read from -180 to 180, so that a tilt to either side is kept.
  return {if_slight(head.x - 360), std::abs(head.y - 180) < 160 ? 180 : head.y - 180,
          -if_slight(std::remainder(head.z, 360.0f))};
}

/// Midway between a person's eyes and mouth, in millimetres from the origin of the head that the photo's solve places,
/// in the engine's axes: the eyes are 90 above that origin and 83 in front, the mouth some 80 below them and 12 further
/// forward.
constexpr Vec3 face_centre{0, 50, -89};

/// Midway between the avatar's eyes and its mouth, from its root and in its units, with its figure lifted as it is on
/// a photo; none for an avatar without them.
std::optional<Vec3> face_of(const Character& avatar) {
  const Ref<Object> left = avatar.object().descendant("eyes_l"), right = avatar.object().descendant("eyes_r");
  const Ref<Object> teeth = avatar.object().descendant("teeth");
  const Ref<TovikaPhotoFix> figure = avatar.object().first_below<TovikaPhotoFix>();
  if (!left || !right || !teeth || !teeth->get<Renderer>() || !figure) return {};
  const Vec3 eyes = (left->transform.position() + right->transform.position()) / 2.0f;
  const Transform& lifted = figure->transform();
  const Vec3 lifting =
      Vec3(figure->object().parent()->transform.matrix() * Vec4(TovikaPhotoFix::lift, 1)) - lifted.position();
  const Vec3 centre = (eyes + teeth->get<Renderer>()->bounds().center()) / 2.0f + lifting;
  const Transform& root = avatar.transform();
  return Vec3(glm::inverse(root.matrix()) * Vec4(centre, 1));
}

Routine fade_into(std::vector<PosedEye> eyes, std::vector<PosedShape> shapes) {
  for (int frame = 1; frame <= fade_frames; ++frame) {
    const float t = static_cast<float>(frame) / fade_frames;
    for (const auto& [eye, target] : eyes) {
      if (!eye) continue;
      Quat& rotation = eye->transform.local_rotation;
      rotation = glm::normalize(rotation * (1 - t) + target * (glm::dot(rotation, target) < 0 ? -t : t));
    }
    for (const auto& [mesh, shape, target] : shapes) {
      if (mesh) mesh->set_weight(shape, std::lerp(mesh->weight(shape), target, t));
    }
    co_await next_frame();
  }
}

}  // namespace

void TovikaCharactor::awake() {
  on_message("StartCreateTovikaAvatar", &TovikaCharactor::StartCreateTovikaAvatar);
  on_message("NativeSelectQuibPhotoAnim", &TovikaCharactor::NativeSelectQuibPhotoAnim);
}

void TovikaCharactor::on_enable() {
  if (renderPhoto) renderPhoto->handleRenderFinish.connect(this, [this](bool bFinish) { HandleRenderFinish(bFinish); });
}

void TovikaCharactor::start() {
  updateAllAvatarData();
  forget_faces();
}

void TovikaCharactor::update() {
  if (input().key_pressed('U')) updateAllAvatarData();
}

void TovikaCharactor::on_disable() {
  if (renderPhoto) renderPhoto->handleRenderFinish.disconnect(this);
}

void TovikaCharactor::on_destroy() {
  modes().clearAllAvatar();
  modes().bStopPetrulaAMoment = false;  // A build that was under way will never clear it.
}

void TovikaCharactor::updateAllAvatarData() {
  modes().bStopPetrulaAMoment = true;
  modes().clearAllAvatar();
  restart_.stop();
  restart_ = after(seconds(0.1f), [this] { StartCreateTovikaAvatar(); });
}

void TovikaCharactor::ClearCurrentReceiveC() {
  forget_faces();
  first_ = {first_.head};
  second_ = {second_.head};
}

void TovikaCharactor::StartCreateTovikaAvatar() {
  const int selected = HomeNative::_getCurrentSelectedAvatarIndex();
  updateC1CharactarWithIndexAndFaceId(selected, 0);
  if (!modes().bTovikaForPhoto) updateC2CharactarWithIndexAndFaceId(index_after(selected), 1);
}

void TovikaCharactor::updateC1CharactarWithIndexAndFaceId(int iIndex, int iFaceId) {
  const auto finished = [=, this](const Ref<Character>& character) {
    mCharacterCurrent = character;
    put_on_face(first_, modes().mC1, *character, iIndex, iFaceId);
    tovikaTouchHandler = character->object().first_below<TovikaTouchHandler>();
    Home::instance().ShowCurrentSceneSuccess();
    if (!modes().bTovikaForPhoto) return;
    updateCurrentC();
    HomeNative::_orvelTovikaPhotoChangeAvatarSuccessWithIndex(iIndex);
  };
  build(modes().mC1, iIndex, {this, finished});
}

void TovikaCharactor::updateC2CharactarWithIndexAndFaceId(int iIndex, int iFaceId) {
  const auto finished = [=, this](const Ref<Character>& character) {
    put_on_face(second_, modes().mC2, *character, iIndex, iFaceId);
    Home::instance().ShowCurrentSceneSuccess();
  };
  build(modes().mC2, iIndex, {this, finished});
}

void TovikaCharactor::build(Ref<Object>& avatar, int index, Callback<Ref<Character>> finished) {
  Singleton::discard(avatar);
  const std::string path = HomeNative::_getAvatarJsonPathWithIndex(index).value_or("");
  modes().bStopPetrulaAMoment = true;
  // A build that fails must not leave the other avatar frozen on the screen.
  CharacterManager::instance().AssembleCharacter(path, Characters::CharacterType::Tovika, std::move(finished),
                                                 {this, [] { modes().bStopPetrulaAMoment = false; }});
}

void TovikaCharactor::put_on_face(Wearer& wearer, Ref<Object>& avatar, Character& character, int index, int face) {
  Singleton::discard(avatar);  // There is one only if two builds overlapped.
  wearer = {character.object().first_below<HeadController>(), index, face};
  wearer.head->faceid = face;
  wearer.head->mCharacter = character;
  wearer.head->set_enabled(true);
  avatar = wearer.head->object();
  SystemExtensions::Replace(&mDictAvatar, face, index);

  character.object().set_parent(object());
  character.transform().set_local({10000, 0, 500}, {0, 180, 0}, avatar_scale);
  character.SetSpringBoneEnable(true);
  modes().bStopPetrulaAMoment = false;
}

void TovikaCharactor::updateNewAvatarWithFaceId(int iFaceId) {
  if (!mDictAvatar.contains(iFaceId) || mDictAvatar.at(iFaceId) == -1) {
    modes().forget_hand_placement();
    move_first_to(iFaceId);
  } else if (iFaceId == first_.face) {
    updateC1CharactarWithIndexAndFaceId(index_after(first_.index), iFaceId);
  } else if (iFaceId == second_.face) {
    updateC2CharactarWithIndexAndFaceId(index_after(second_.index), iFaceId);
  } else {
    move_first_to(iFaceId);
  }
  look_at_screen();
}

void TovikaCharactor::move_first_to(int face) {
  if (!first_.head) return;
  first_.head->faceid = face;
  mDictAvatar[std::exchange(first_.face, face)] = -1;
  mDictAvatar[face] = first_.index;
  if (modes().bTovikaForPhoto) updateCurrentC();
}

void TovikaCharactor::forget_faces() {
  for (int face = 0; face < known_faces; ++face) mDictAvatar[face] = -1;
}

void TovikaCharactor::look_at_screen() const {
  if (tovikaTouchHandler) tovikaTouchHandler->tovikaRotateHandler.raise();
}

void TovikaCharactor::updateCurrentC() {
  if (!mCharacterCurrent) return;
  Transform& avatar = mCharacterCurrent->transform();
  if (first_.face >= std::ssize(modes().mListPositon)) {
    avatar.local_position = Characters::out_of_sight;
    return;
  }
  const Vec3 position = modes().mListPositon[first_.face];
  const bool in_front = position.z > 0;
  avatar.set_local(in_front ? position : -position, avatar_euler(modes().mListEuler.at(first_.face), in_front),
                   avatar_scale);
  // The avatar faces the camera more than a turned head does, so that set by the head's origin it would stand beside
  // the face. Its face goes where the person's is, a mirrored solve mirroring that too.
  const Vec3 face = position + modes().mListRotation.at(first_.face) * face_centre;
  if (const std::optional<Vec3> own = face_of(*mCharacterCurrent)) {
    avatar.local_position = (in_front ? face : -face) - avatar.local_rotation * (avatar_scale * *own);
  }
  modes().updateRenderFinish(true);
}

void TovikaCharactor::HandleRenderFinish(bool bFinish) {
  if (!bFinish) return;
  updateCurrentC();
  look_at_screen();
}

bool TovikaCharactor::LoadQuibPhotoAsset(const std::string& abPath) {
  const std::shared_ptr<QuibPhotoAsset> pose = load_pose(abPath);
  if (!pose) return false;
  LoadQuibPhotoAnim(pose);
  LoadQuibPhotoProp(pose->photoQuibProp);
  return true;
}

void TovikaCharactor::LoadQuibPhotoAnim(const std::shared_ptr<QuibPhotoAsset>& quibPhotoAsset) {
  if (!quibPhotoAsset) return log_error("LoadQuibPhotoAnim param quibPhotoAsset is null");
  if (!mCharacterCurrent) return log_error("LoadQuibPhotoAnim mCharacterCurrent is null");
  fade_.stop();
  Object& avatar = mCharacterCurrent->object();

  // An eye that the pose does not turn looks at the screen instead.
  bool look = true;
  std::vector<PosedEye> turning;
  for (const PosedEye& posed : posed_eyes(avatar, *quibPhotoAsset)) {
    look = posed.rotation == no_rotation;
    if (look) {
      posed.eye->transform.local_rotation = no_rotation;
    } else {
      turning.push_back(posed);
    }
  }
  for (const Ref<EyeController>& eye : avatar.all_below<EyeController>()) eye->BLookAtScreen = look;
  if (look) look_at_screen();
  fade_ = run(fade_into(std::move(turning), posed_shapes(avatar, *quibPhotoAsset)));
}

void TovikaCharactor::LoadQuibPhotoProp(const std::shared_ptr<Template>& prop) {
  if (!mCharacterCurrent) return;  // As the pose's weights, it belongs to the avatar, and goes when that goes.
  // It stands by the head as in a posed picture, and moves with the head and with its lifted figure.
  Object& avatar = mCharacterCurrent->object();
  const Ref<TovikaPhotoFix> figure = avatar.first_below<TovikaPhotoFix>();
  replace_prop(_quibPhotoPropGo, prop, figure ? figure->object() : avatar);
  if (_quibPhotoPropGo) _quibPhotoPropGo->transform.local_rotation = glm::inverse(from_euler(turned_to_camera));
}

const std::shared_ptr<QuibPhotoAsset>& TovikaCharactor::GeneratorQuibPhotoiAsset() {
  _defaultPhotoAsset = std::make_shared<QuibPhotoAsset>();
  for (const Ref<SkinnedRenderer>& mesh : mCharacterCurrent->object().all_below<SkinnedRenderer>()) {
    const auto list = weights_for(*mesh);
    if (!list) continue;
    std::vector<float>& weights = (*_defaultPhotoAsset).*list;
    weights.clear();
    for (int shape = 0; shape < mesh->shape_count(); ++shape) weights.push_back(mesh->weight(shape));
  }
  return _defaultPhotoAsset;
}

}  // namespace Zandory
