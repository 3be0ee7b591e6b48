/*
 * Gives tests small bundles, the manifests that list them, and a local server in place of the real
 * one. packed() and served() create a bundle and return its manifest entry; pack() and publish()
 * then write a manifest from such entries. A packed manifest has to be written before the loader's
 * Init, and a published one before update_manifest. Completions noted through watch() gather in
 * `outcomes`.
 */
#pragma once

#include <chrono>
#include "assets/manifest/asset_downloader.h"
#include "assets/manifest/asset_loader.h"
#include "framework/json_records.h"
#include "platform/device/device.h"
#include "support/engine_test.h"
#include "support/glb.h"
#include "support/scripted_server.h"

namespace Zandory {

using namespace CommonUtils::AssetManagement;

/// An engine whose packed folder is the test's own, and a server for its manifests.
class ManifestTest : public EngineTest {
 protected:
  // Members are built before this body runs, so `server` can already be asked for its address.
  ManifestTest() { configure(); }

  static AssetLoader& loader() { return AssetLoader::instance(); }
  static AssetDownloader& downloader() { return AssetDownloader::instance(); }

  static std::string manifest_of(int version, const std::vector<AssetMetaData>& assets, const std::string& extra = "") {
    return write_json(write_record(AssetManifest{version, assets, extra}));
  }

  void configure() {
    device().folders.packaged = path("packed");
    AssetDownloader::ONLINE_CDN_SERVER() = server.url();
  }

  // The size is a nominal 100, whatever the length of the bundle, which makes shares of progress
  // easy to predict. The asset stays unknown until the returned entry is given to pack().
  AssetMetaData packed(const std::string& id, const std::vector<std::string>& dependencies = {}) {
    write("packed/" + id, bundle_with(id));
    return {.ID = id, .size = 100, .dependencies = dependencies};
  }

  void pack(const std::vector<AssetMetaData>& assets, const std::string& extra = "") {
    // Version 1 is lower than the 2 that publish() uses, so a published manifest counts as newer
    // than a packed one.
    write("packed/LocalAssetManifest.json", manifest_of(1, assets, extra));
  }

  // The ID is also the path on the server, and the address that serve() returns becomes the last
  // field of the entry.
  AssetMetaData served(const std::string& id, const std::vector<std::string>& dependencies = {}) {
    return {id, 100, 1, AssetLocation::Downloaded, dependencies, server.serve(id, bundle_with(id))};
  }

  void publish(const std::vector<AssetMetaData>& assets, const std::string& extra = "") {
    // The manifest is served first because its address goes into the version record. A client
    // reads Version.json, follows it to the manifest, and finds the address of each bundle there.
    const Version version{2, server.serve("manifest", manifest_of(2, assets, extra))};
    server.serve("zandory/1.0/Android/Version.json", write_json(write_record(version)));
  }

  // False means that the wait ran out before a manifest was ready, so callers should stop there.
  [[nodiscard]] bool update_manifest() {
    downloader().run(downloader().DownloadManifestsAsync());
    return until([] { return downloader().manifestReady; });
  }

  /// Waits for a line of the log, and forgets the log.
  [[nodiscard]] bool until_logged(const std::string& part) {
    const bool seen = until([&] { return std::ranges::any_of(log, [&](auto& line) { return contains(line, part); }); });
    log.clear();
    return seen;
  }

  /// Notes each completion of the task in `outcomes`.
  std::shared_ptr<DownloadTask> watch(const std::shared_ptr<DownloadTask>& task) {
    // A task for "hat" adds "hat done" or "hat failed", so both the order and the number of
    // completions can be checked.
    task->onDownloadComplete.connect(this, [this](const auto& ended, bool success) {
      outcomes.push_back(ended->assetID + (success ? " done" : " failed"));
    });
    return task;
  }

  std::ptrdiff_t requests_for(const std::string& id) const {
    // The whole path has to match, which works because served() uses the ID itself as the path.
    return std::ranges::count(server.requests(), id, &ScriptedServer::Request::path);
  }

  ScriptedServer server;
  std::vector<std::string> outcomes;
};

}  // namespace Zandory
