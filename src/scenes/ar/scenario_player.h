#pragma once

#include "assets/manifest/load_task.h"
#include "assets/scenarios.h"
#include "avatar/character.h"
#include "framework/singleton.h"
#include "platform/core/template.h"
#include "platform/media/audio_source.h"

namespace Zandory {
class ARReplayCam;
class FaceARCharactor;
}  // namespace Zandory

namespace Zandory::AR {

/// Plays scenarios on the user's avatar, one at a time, and switches an AR scene between its dance and face modes.
class ScenarioPlayer final : public QFrame::MonoSingleton<ScenarioPlayer> {
 public:
  static constexpr char DEF_SCENARIO[] = "[default]";

  std::string mDefaultScenarioAssetID;
  /// The avatar that the mode switch moves.
  Ref<Characters::Character> _character;
  std::shared_ptr<Template> mARDancePre, mFaceARPre;
  /// The collider that the avatar has in the face mode.
  Ref<Object> mBoxColliderObj;
  Vec3 mBoxCenter{0}, mBoxsize{1};
  Ref<ARReplayCam> mARReplayCam;

  // Host messages. Each takes effect after a quarter of a second, unless the other overtakes it.
  void UseARDanceNow();
  void UseFaceARNow();
  /// To the other mode.
  void SwitchCamera();

  void Play(const std::string& assetID);
  void PlayDefault() { Play(mDefaultScenarioAssetID); }
  void ARPlay(const std::string& /*assetbundlePath*/) {}

  /// Of the last request, whether or not it was played.
  const std::string& playingScenarioAssetID() const { return requested_; }
  float volume() const { return mVolume; }
  void set_volume(float volume);
  Ref<AudioSource> audioSrc() const;

 private:
  void awake() override;
  void start() override { ARPlay(""); }
  void update() override;

  void stage(const std::shared_ptr<Template>& source, const std::string& assetID);
  void begin_switch(Routine routine);
  Routine enter_dance_mode();
  Routine enter_face_mode();
  Object& instantiate_mode(const Template& mode) const;
  void destroy_mode(Ref<Object>& instance) const;

  std::string requested_;
  float mVolume = 1;
  std::shared_ptr<CommonUtils::AssetManagement::LoadTask> mCurrentTask;
  Ref<Scenario> mCurrentScenario;

  RunningRoutine switch_;
  Ref<Object> mInstanceARDance, mInstanceFaceAR;
  Ref<FaceARCharactor> mFaceARCharactor;
  /// What the avatar is under in the face mode.
  Ref<Object> arRootObj;
};

/// The clips of a scenario for two.
struct DoubleScenario final : Component {
  std::shared_ptr<Clip> L_boyAnimation, L_girlAnimation, R_girlAnimation, R_boyAnimation;
  Ref<Object> sceneObj;
};

}  // namespace Zandory::AR
