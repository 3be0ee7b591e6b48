/*
 * Loads a scenario by asset ID, puts it on stage in place of the last one and plays it on the
 * user's avatar. Separately, it swaps the scene between the dance and the face mode through a
 * delayed routine, of which one runs at a time. In both parts the avatar must be taken out of an
 * object before that object is destroyed, because children go with their parent.
 */
#include "scenes/ar/scenario_player.h"

#include <algorithm>

#include "assets/manifest/resource_manager.h"
#include "avatar/animation/animation_player.h"
#include "framework/extensions.h"
#include "framework/path.h"
#include "framework/time_utils.h"
#include "platform/input/input.h"
#include "platform/render/collider.h"
#include "scenes/ar/character_controllers.h"
#include "scenes/ar/face_ar.h"
#include "scenes/ar/replay_cam.h"
#include "shell/home_native.h"
#include "tracking/cameras/render_to_model.h"

namespace Zandory::AR {

using Characters::Character;

constexpr float switch_delay = 0.25f;

void ScenarioPlayer::awake() {
  MonoSingleton::awake();
  on_message("UseARDanceNow", &ScenarioPlayer::UseARDanceNow);
  on_message("UseFaceARNow", &ScenarioPlayer::UseFaceARNow);
}

void ScenarioPlayer::update() {
  if (input().key_pressed('S')) SwitchCamera();
}

void ScenarioPlayer::Play(const std::string& assetID) {
  // Stored before any check, so a request that fails is still reported by
  // `playingScenarioAssetID`.
  requested_ = assetID;
  log_info("Start to play : {}", assetID);
  if (!Character::user() || !Character::user()->ready) return log_error("Character is not completely loaded!");

  Resources::ResourceManager& catalogue = Resources::ResourceManager::instance();
  if (mCurrentTask) catalogue.UnloadAsset(mCurrentTask);
  mCurrentTask = catalogue.LoadAsset(assetID);
  if (mCurrentTask && mCurrentTask->success) {
    stage(asset_cast<Template>(mCurrentTask->instance()), assetID);
  } else {
    log_error("Load AR scenario failed, asset ID : {}", assetID);
  }
  // The host gets the name even when loading or staging failed, but not when the avatar was not
  // ready.
  const std::string name = CommonUtils::TimeStamp::RemoveTimeStampSuffix(QFrame::Path::GetFileName(assetID, true));
  HomeNative::_orvelScenarioName(name);
}

// Checks the new instance before touching the old one: an unusable template is destroyed again and
// the previous scenario stays on stage.
void ScenarioPlayer::stage(const std::shared_ptr<Template>& source, const std::string& assetID) {
  const Ref<Object> instance = source ? &source->instantiate() : nullptr;
  const Ref<Scenario> scenario = instance ? instance->get<Scenario>() : nullptr;
  if (!scenario || scenario->animations.empty()) {
    if (instance) instance->destroy();
    return log_error("Get scenario failed, asset ID : {}", assetID);
  }
  const Ref<Scenario> previous = std::exchange(mCurrentScenario, scenario);
  // The new scenario takes the previous one's place in the scene; the first goes under the
  // character controller.
  instance->set_parent(previous ? previous->object().parent() : CharacterController::instance().object());
  // Applies the remembered volume to the new scenario's source, so it must follow the exchange
  // above, which decides what `audioSrc` finds.
  set_volume(mVolume);
  Character::user()->object().set_parent(scenario->animations[0].parent);
  if (previous) previous->object().destroy();  // Only now, since the avatar stood in it.
  Character::user()->animationPlayer->Play(scenario);
}

// The value is kept even when there is no source yet, and `stage` applies it later.
void ScenarioPlayer::set_volume(float volume) {
  mVolume = volume;
  if (const Ref<AudioSource> source = audioSrc()) source->volume = volume;
}

Ref<AudioSource> ScenarioPlayer::audioSrc() const {
  return mCurrentScenario ? mCurrentScenario->object().get<AudioSource>() : nullptr;
}

void ScenarioPlayer::UseARDanceNow() { begin_switch(enter_dance_mode()); }

void ScenarioPlayer::UseFaceARNow() { begin_switch(enter_face_mode()); }

// The avatar is hidden at once, while the mode changes after the delay. Until then
// `mInstanceFaceAR` is unchanged, so two quick calls choose the same mode and the second only
// restarts the delay. With neither mode present, the face mode is chosen.
void ScenarioPlayer::SwitchCamera() {
  if (_character) {
    arRootObj = nullptr;
    _character->object().set_parent(nullptr);
    _character->transform().set_local(Vec3(0));
    _character->SetActive(false);
  }
  begin_switch(mInstanceFaceAR ? enter_dance_mode() : enter_face_mode());
}

// Stopping the running switch is what lets a later request overtake it. It may be stopped between
// two steps, so the mode routines test which instances exist and do not assume a finished switch.
void ScenarioPlayer::begin_switch(Routine routine) {
  switch_.stop();
  switch_ = run(std::move(routine));
}

Routine ScenarioPlayer::enter_dance_mode() {
  co_await seconds(switch_delay);
  if (mInstanceFaceAR) {
    // The camera is released while the component that holds it still exists.
    if (const auto camera = mInstanceFaceAR->first_below<RenderToModel>()) camera->ForceReleaseCamera();
    destroy_mode(mInstanceFaceAR);
  }
  co_await next_frame();
  if (!mInstanceARDance) mInstanceARDance = instantiate_mode(*mARDancePre);
  arRootObj = nullptr;
}

Routine ScenarioPlayer::enter_face_mode() {
  co_await seconds(switch_delay);
  // The ground plane is looked up by name and destroyed on its own, apart from the dance instance.
  if (mInstanceARDance) {
    destroy_mode(mInstanceARDance);
    if (const Ref<Object> ground = Object::find("Emulator Ground Plane")) ground->destroy();
  }
  // If the face mode is already there it is kept, and only the avatar and its collider are set up
  // again.
  if (!mInstanceFaceAR) {
    mInstanceFaceAR = instantiate_mode(*mFaceARPre);
    mFaceARCharactor = mInstanceFaceAR->get<FaceARCharactor>();
  }
  arRootObj = mFaceARCharactor->object();
  if (!_character) co_return;

  _character->object().set_parent(arRootObj);
  // Centred on the face mode's root and turned half round about the y axis.
  _character->transform().set_local(Vec3(0), {0, 180, 0});
  if (mBoxColliderObj) {
    // Reuses the box from an earlier entry, so repeated switches do not pile up colliders.
    BoxCollider& box = OrvelExtensions::GetOrAddComponent<BoxCollider>(*mBoxColliderObj);
    box.center = mBoxCenter;
    box.size = mBoxsize;
  }
  _character->SetActive(true);
}

Object& ScenarioPlayer::instantiate_mode(const Template& mode) const {
  Object& instance = mode.instantiate();
  // Called after instantiation, so that a watermark inside the new mode can be found too; it is
  // left hidden.
  if (mARReplayCam) mARReplayCam->SetLogoObject();
  return instance;
}

// `instance` must not be null. An avatar found below it, inactive or not, is detached and hidden
// first.
void ScenarioPlayer::destroy_mode(Ref<Object>& instance) const {
  // The avatar must not go with the mode that it stands in.
  if (_character && std::ranges::count(instance->all_below<Character>(Search::all), _character) > 0) {
    _character->object().set_parent(nullptr);
    _character->SetActive(false);
  }
  // Clears the caller's reference as it destroys the object, so later tests see the mode as gone.
  std::exchange(instance, nullptr)->destroy();
}

}  // namespace Zandory::AR
