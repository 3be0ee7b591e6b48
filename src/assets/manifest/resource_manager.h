#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/manifest/extra_data.h"
#include "assets/manifest/load_task.h"
#include "framework/singleton.h"
#include "shell/home.h"

namespace Zandory::Resources {

using CommonUtils::AssetManagement::LoadTask;

/// How the IDs of a sex's GIF scenarios begin.
std::string gif_prefix(Sex sex);

/// The catalogue by asset ID, for the editor and the scenes. It knows no asset until `AssetLoader::Init` has run.
class ResourceManager final : public QFrame::MonoSingleton<ResourceManager>, public ISceneLoadEventHandler {
 public:
  static constexpr char RESET_CHAR[] = "RESET_CHAR";
  static constexpr std::string_view THUMBNAIL_PREFIX = "thumbnails/";
  static constexpr char ROOT_DIR[] = "assets/";

  std::vector<std::string> defaultProfiles;
  /// What `UpdateManifestExtra` last gave.
  std::optional<AssetManifestExtraData> assetManifestExtra;
  Signal<> preCleanup;

  bool HasLocalAsset(const std::string& assetID) const;

  // These give null for an unknown asset.
  /// The task has ended by the time this returns.
  std::shared_ptr<LoadTask> LoadAsset(const std::string& assetID);
  std::shared_ptr<LoadTask> LoadThumbnail(const std::string& assetID);
  /// The task ends in a later frame, unless the asset is loaded already.
  std::shared_ptr<LoadTask> LoadAssetAsnyc(const std::string& assetID);

  // Assets are counted and go with their last user, so there is nothing to unload.
  void UnloadThumbnails() {}
  void UnloadAsset(const std::shared_ptr<LoadTask>& /*task*/) {}

  /// Always empty: the editor's lists come from the content server.
  std::vector<std::string> GetThumbnailIDs(std::string_view /*type*/) const { return {}; }
  static std::string GetAssetID(std::string_view thumbnailID);
  /// The make-up's folder, then the eye shape's file name.
  static std::string CombineSubAssetID(std::string_view eyeShapeID, std::string_view eyeMakeupID);

  /// Those of the selected sex, in display order.
  std::vector<std::string> GetGifScenarios() const;
  /// Always null.
  std::shared_ptr<LoadTask> LoadGIFScenario(const std::string& /*id*/) { return nullptr; }

  /// Merges the two texts, and keeps the result as `assetManifestExtra`.
  std::string UpdateManifestExtra(const std::string& oldExtraInfo, const std::string& newExtraInfo);

  void OnLogout();
  void Cleanup();

  bool IsReady() override { return true; }
  void OnPreLoadScene(const std::string& /*sceneName*/) override {}
  void OnPostLoadScene(const std::string& /*sceneName*/) override { Cleanup(); }

 private:
  void on_destroy() override { Cleanup(); }

  void OnAssetLoaded(const std::shared_ptr<LoadTask>& task, bool success);

  std::vector<std::string> mLoadingTasks;
  std::vector<std::shared_ptr<LoadTask>> mLoadedThumbnails;
  std::shared_ptr<LoadTask> mPreviousGIFLoadTask;
};

}  // namespace Zandory::Resources
