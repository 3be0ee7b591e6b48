/*
 * Starts the services that the other scenes rely on, then puts up the loading screen. Home comes
 * first because its signals are connected to the services as they are made: releasing bundles,
 * logging out and cancelling downloads. The loader is added at the end, when the services and the
 * avatar makers are in place, and it receives the spinner and a way to write its progress text.
 */
#include "app/avatars/avatars.h"
#include "app/camera_stage.h"
#include "app/scenes/scenes.h"
#include "app/ui_kit.h"
#include "assets/bundle_cache.h"
#include "assets/bundle_files.h"
#include "assets/manifest/asset_downloader.h"
#include "assets/manifest/asset_loader.h"
#include "assets/manifest/download_manager.h"
#include "assets/manifest/resource_manager.h"
#include "assets/network_checks.h"
#include "assets/network_service.h"
#include "avatar/profile/migration.h"
#include "shell/async_loading_scene.h"
#include "shell/home.h"

namespace Zandory {
namespace {

/// A single instance that lasts as long as the engine.
template <class T>
T& add_permanent(std::string name) {
  T& service = Object::create(std::move(name)).add<T>();
  service.permanent = true;
  return service;
}

/// These outlive the scene, so that an answer still arrives when the host has moved on to another.
void add_server_clients() {
  // The migration object is made last and kept across scenes, so finding it means that the whole
  // group exists. Without this check, a second visit would add duplicates and clear work that the
  // first clients may still be doing.
  if (world().find<OldJsonToNewJson>()) return;
  Help::ClearInterruptedWork();  // Before this run downloads or saves anything.
  Object& network = Object::create("Network");
  network.keep_across_scenes();
  network.add<VersionCheck>();
  network.add<NetWorkCheck>();

  Object& migration = Object::create("OldJsonToNewJson");
  migration.keep_across_scenes();
  migration.add<OldJsonToNewJson>().initInitCharacer = migration.add<InitCharacer>();
}

}  // namespace

void loading_scene() {
  Home& home = Object::create("Home").add<Home>();

  auto& bundles = add_permanent<QFrame::ResourceManager>("Bundles");
  // The handler holds a reference, so the manager must still exist when the signal fires.
  home.release_bundles.connect(bundles, [&bundles] { bundles.Clear(true); });

  add_permanent<CommonUtils::AssetManagement::AssetLoader>("AssetLoader");
  add_permanent<CommonUtils::AssetManagement::AssetDownloader>("AssetDownloader");
  add_permanent<Resources::DownloadManager>("DownloadManager");
  auto& catalogue = add_permanent<Resources::ResourceManager>("Catalogue");
  home.onLogout.connect(catalogue, [&catalogue] { catalogue.OnLogout(); });

  add_server_clients();
  home.cancel_downloads.connect(home, NetworkService::CancalRequest);

  add_avatar_makers(home);
  add_posed_renderer();

  Object& loading = Object::create("Loading");
  add_canvas(loading);
  add_picture(loading, "Backdrop", Placement::filling(), Theme::sky).color_below = Theme::blush;
  // The spinner reaches 65 below the centre and this label begins at 120 below, which leaves a gap
  // of 55.
  Label& progress = add_label(loading, "Progress", Placement::centered({600, 80}, {0, -160}), "", 44);
  auto& loader = loading.add<asyncLoadingScene>();
  loader.LoaddingImage =
      add_icon(loading, "Spinner", Placement::centered({130, 130}), Glyph::arc, Theme::accent).object();
  // The setter writes to the label by reference, so the label must last as long as the loader uses
  // it.
  loader.loadText = {progress, [&progress](const std::string& text) { progress.text = text; }};
}

}  // namespace Zandory
