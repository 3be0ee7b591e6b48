#pragma once

#include <memory>

#include "assets/manifest/task.h"
#include "platform/bundle/bundle.h"

namespace Zandory::CommonUtils::AssetBundleExtention {

/// The first asset that the bundle lists, or null.
inline std::shared_ptr<Asset> GetMainAsset(const Bundle& bundle) {
  return bundle.assets().empty() ? nullptr : bundle.assets().front();
}

}  // namespace Zandory::CommonUtils::AssetBundleExtention

namespace Zandory::CommonUtils::AssetManagement {

/// The opening of one asset's bundle, after those it depends on.
class LoadTask final : public Task, public std::enable_shared_from_this<LoadTask> {
 public:
  using LoadCompleteEvent = Callback<const std::shared_ptr<LoadTask>&, bool>;

  explicit LoadTask(const AssetMetaData& metadata) : Task(Type::Load, metadata.ID) { assetMetaData = metadata; }

  /// Called once, with the task and its success, and then dropped.
  LoadCompleteEvent onLoadComplete;
  std::shared_ptr<Bundle> assetBundle;

  /// The bundle's main asset, or null: `asset_cast<Template>(task->instance())`.
  std::shared_ptr<Asset> instance();

  /// The bundle's file. Throws for an ID that leads out of its folder.
  std::string GetAssetPath() const;
  void CopyStatus(LoadTask& other) const;

  void OnCompleted() override;

 private:
  std::shared_ptr<Asset> mInstance;
};

}  // namespace Zandory::CommonUtils::AssetManagement
