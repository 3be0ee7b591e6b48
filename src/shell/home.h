#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/singleton.h"

namespace Zandory {

/// Takes part in scene loads. `Home` holds back its last report until every one is ready.
class ISceneLoadEventHandler {
 public:
  virtual bool IsReady() = 0;
  virtual void OnPreLoadScene(const std::string& sceneName) = 0;
  virtual void OnPostLoadScene(const std::string& sceneName) = 0;

 protected:
  ~ISceneLoadEventHandler() = default;
};

/// The scene flow: loads the scenes that the host asks for, reports each stage, and keeps the few values that outlive
/// a scene. It lasts as long as the engine.
class Home final : public QFrame::MonoSingleton<Home> {
 public:
  static constexpr char SCENE_HOME[] = "Home";
  static constexpr char SCENE_AR_SINGLE[] = "AR Kundan Single";
  static constexpr char SCENE_AR_SINGLE_ARKIT[] = "ARCameraSingle";
  static constexpr char SCENE_AR_MULTI[] = "AR Kudan Double";
  static constexpr char SCENE_AR_MULTI_ARKIT[] = "ARCameraDouble";
  static constexpr char SCENE_SEX_SEL[] = "Sex Selection";
  static constexpr char SCENE_CHAR_SETUP[] = "Character Setup";
  static constexpr char SCENE_TEST_AR_SINGLE[] = "Test AR Single";
  static constexpr char SCENE_TEST_AR_MULTI[] = "Test AR Multiple";
  static constexpr float WAIT_SCENE_TIMEOUT = 3.0f;
  static constexpr float EXTRA_WAIT_TIME = 0.2f;

  using FocusEvent = Signal<bool>;

  /// The scene last asked for, which may still be loading.
  std::string currentScene = SCENE_HOME;
  std::optional<std::string> otherCharDescJSON;
  Signal<> onLogout;
  /// After every load, once the caches are empty.
  Signal<> onLoadComplete;
  FocusEvent onFocus;
  /// The editor page that the avatar is shown for: "Feature" or "Suit".
  std::string myhomePlayAnimTag;
  bool mMyEditNow = false;

  // What `Home` asks of the folders above it; the first scene connects them.
  Signal<> release_bundles;
  Signal<> cancel_downloads;
  Signal<> destroy_user_avatar;

  // Host messages.
  /// Loads the scene in the next frame. Asking for the current one only repeats its reports.
  void LoadScene(const std::string& sceneName);
  void SetLoadParam(const std::string& param) { load_param_ = param; }
  void Logout();
  void CancalRequest() { cancel_downloads.raise(); }
  void CharacterIsChange() { characterIsChange = "1"; }
  void ClearCharacterDefaultAssetBundle();

  /// What the host set for the scenes to come.
  const std::optional<std::string>& loadParam() const { return load_param_; }

  /// Tells the host that the avatar can be seen, unless it has asked for another scene meanwhile.
  void ShowCurrentSceneSuccess();

  /// The handler is a component, and is forgotten when it is destroyed.
  void RegisterLoadEvent(ISceneLoadEventHandler& handler);
  void UnregisterLoadEvent(ISceneLoadEventHandler& handler);
  void OnPreLoadScene(const std::string& sceneName);

 private:
  void awake() override;
  void start() override;

  void scene_loaded(const std::string& name);
  Routine post_process(std::string name);
  Routine wait_for_handlers();
  /// Visits the handlers in order for as long as `visit` gives true, and says whether it always did.
  bool all_handlers(const std::function<bool(ISceneLoadEventHandler&)>& visit) const;

  std::optional<std::string> load_param_;
  std::vector<Ref<Component>> sceneLoadEventHandlers;
  float lastTime = 0;
  std::optional<std::string> characterIsChange;
};

/// Lets a scene's buttons ask for a scene.
class SceneLoader final : public Component {
 public:
  void LoadScene(const std::string& name) { Home::instance().LoadScene(name); }
};

}  // namespace Zandory
