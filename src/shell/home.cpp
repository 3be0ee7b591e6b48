/*
 * Carries a scene request from the host through to the reports that answer it. A request stores
 * the scene's name and begins the load. Once the load is signalled, bundles are released,
 * listeners are told, and a routine runs the handlers' work after the load, waits for them and
 * reports the assets as complete. The plain load report is sent apart from that routine and does
 * not wait for the handlers.
 */
#include "shell/home.h"

#include "framework/asset_utils.h"
#include "platform/core/clock.h"
#include "platform/core/scenes.h"
#include "platform/device/device.h"
#include "platform/storage/settings.h"
#include "shell/help.h"
#include "shell/home_native.h"

namespace Zandory {

void Home::awake() {
  MonoSingleton::awake();
  if (!IsDestroy()) scenes().loaded.connect(this, [this](const std::string& name) { scene_loaded(name); });
  object().keep_across_scenes();

  on_message("LoadScene", &Home::LoadScene);
  on_message("SetLoadParam", &Home::SetLoadParam);
  on_message("Logout", &Home::Logout);
  on_message("CancalRequest", &Home::CancalRequest);
  on_message("CharacterIsChange", &Home::CharacterIsChange);
  on_message("ClearCharacterDefaultAssetBundle", &Home::ClearCharacterDefaultAssetBundle);

  global<EngineLog>().enabled = false;

  QFrame::AssetUtils::AddSearchPath("?");
  QFrame::AssetUtils::AddSearchPath(device().folders.persistent + "/?");
  QFrame::AssetUtils::AddSearchPath(Help::GetBodyABSaveFolder() + "?");
}

void Home::start() {
  lastTime = static_cast<float>(engine_clock().time());
  characterIsChange = "0";
}

void Home::LoadScene(const std::string& sceneName) {
  // A name that names no scene stays in `currentScene`, but must not be answered as if it had loaded.
  if (sceneName == currentScene && scenes().has(sceneName)) {
    HomeNative::_loadSceneComplete(currentScene);
    return ShowCurrentSceneSuccess();
  }
  // Ends a `post_process` that still waits for the former scene's handlers, which could otherwise
  // report that scene's assets after this request.
  stop_routines();
  settings().set(Help::CHARATER_IS_CHANGE, 1);
  // Changed before the load has finished, so `scene_loaded` and `ShowCurrentSceneSuccess` can tell
  // a scene that is no longer wanted by comparing names.
  currentScene = sceneName;
  scenes().begin_load(sceneName);
}

void Home::Logout() {
  Help::DebugLog("Logout invoked.");
  onLogout.raise();
}

void Home::ClearCharacterDefaultAssetBundle() {
  destroy_user_avatar.raise();
  settings().set(Help::CHARATER_IS_CHANGE, 1);
}

void Home::ShowCurrentSceneSuccess() {
  if (scenes().active() == currentScene) HomeNative::_orvelShowCurrentSceneSuccess(currentScene);
}

void Home::RegisterLoadEvent(ISceneLoadEventHandler& handler) {
  // Handlers are compared and kept as components. One that is not a component makes this cast
  // throw `std::bad_cast`.
  const Ref<Component> component = dynamic_cast<Component&>(handler);
  if (std::ranges::count(sceneLoadEventHandlers, component) > 0) return log_warning("Handler already registered");
  sceneLoadEventHandlers.push_back(component);
}

void Home::UnregisterLoadEvent(ISceneLoadEventHandler& handler) {
  const Ref<Component> component = dynamic_cast<Component&>(handler);
  if (std::erase(sceneLoadEventHandlers, component) == 0) log_warning("Handler is not registered");
}

void Home::OnPreLoadScene(const std::string& sceneName) {
  all_handlers([&](ISceneLoadEventHandler& handler) {
    handler.OnPreLoadScene(sceneName);
    return true;
  });
}

void Home::scene_loaded(const std::string& name) {
  log_info("load complete => {0}", name);
  release_bundles.raise();  // Assets are counted, so whatever only the bundles held goes with them.
  onLoadComplete.raise();
  run(post_process(name));
  log_info("Native Scene Complepte {0}", name);
  if (currentScene == name) HomeNative::_loadSceneComplete(name);
}

Routine Home::post_process(std::string name) {
  Help::DebugLog("LoadScenePostProcess invoked, current scene : " + name);
  all_handlers([this](ISceneLoadEventHandler& handler) {
    handler.OnPostLoadScene(currentScene);
    return true;
  });
  co_await wait_for_handlers();
  HomeNative::_loadSceneAssetsComplete(name);
}

// Takes at least one frame and the extra 0.2 seconds, even when all handlers are ready at once. If
// one never gets ready, the loop ends when the summed frame times pass 3 seconds, and the caller
// still sends its report.
Routine Home::wait_for_handlers() {
  Help::DebugLog("Waiting for all load scene handlers ready");
  float elapsed = 0;
  for (bool ready = false; !ready;) {
    // The visit stops at the first handler that is not ready, so those after it are not asked in
    // that frame.
    ready = all_handlers(&ISceneLoadEventHandler::IsReady);
    co_await next_frame();
    elapsed += engine_clock().delta();
    if (elapsed > WAIT_SCENE_TIMEOUT) {
      log_error("Wait scene handlers timeout, scene : {}", currentScene);
      break;
    }
  }
  co_await seconds(EXTRA_WAIT_TIME);
}

bool Home::all_handlers(const std::function<bool(ISceneLoadEventHandler&)>& visit) const {
  // Goes over a copy, so a handler may register or unregister during its visit. An emptied
  // reference counts as agreeing, so a destroyed handler does not hold up the wait.
  return std::ranges::all_of(std::vector(sceneLoadEventHandlers), [&](const Ref<Component>& handler) {
    return !handler || visit(dynamic_cast<ISceneLoadEventHandler&>(*handler));
  });
}

}  // namespace Zandory
