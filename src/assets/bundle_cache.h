#pragma once

#include <memory>
#include <string>

#include "framework/singleton.h"
#include "platform/bundle/bundle.h"

namespace Zandory::QFrame {

/// The cache of open bundles: a file is opened once, and served from memory until the next scene load. Bundles are
/// known by file name alone, so equal names in different folders share one entry. A failure is not remembered.
///
/// `T` is `Template`, `Texture`, `Clip`, a record of bundle_records.h, or `Asset` for whatever has the name. Assets are
/// counted: one that somebody still holds outlives its bundle, whatever the unloading flags say.
class ResourceManager final : public MonoSingleton<ResourceManager> {
 public:
  /// Allows loading. An instance does this when it wakes; before that, both loads throw.
  static void Initialize();

  /// The asset of that name and type in the bundle file at `abName`, or null.
  template <class T>
  std::shared_ptr<T> LoadAsset(const std::string& abName, const std::string& assetName) {
    require_initialized();
    return names_given(abName, assetName) ? LoadAssetImpl<T>(abName, assetName) : nullptr;
  }

  /// The same across frames. The callback, which may be null, runs once and never within this call.
  template <class T>
  void LoadAssetAsync(const std::string& abName, const std::string& assetName, Callback<std::shared_ptr<T>> callback) {
    require_initialized();
    run(LoadAssetAsyncImpl<T>(abName, assetName, std::move(callback)));
  }

  /// Unloads every bundle, also those opened elsewhere.
  void Clear(bool unLoadAll);
  void UnLoadAssetBundle(const std::string& abName, bool unLoadAsset);
  /// Gives up the caller's hold on the asset.
  template <class T>
  void UnloadAsset(std::shared_ptr<T>& asset) {
    asset.reset();
  }

 private:
  void awake() override;

  static void require_initialized();
  static bool names_given(const std::string& abName, const std::string& assetName);
  static std::shared_ptr<Bundle> LoadAssetBundleImpl(const std::string& abName);
  /// Takes at least a frame. `result` is a local of the awaiting routine.
  static Routine LoadAssetBundleAsyncImpl(std::string abName, std::shared_ptr<Bundle>* result);

  template <class T>
  static std::shared_ptr<T> LoadAssetImpl(const std::string& abName, const std::string& assetName) {
    if (const std::shared_ptr<Bundle> bundle = LoadAssetBundleImpl(abName)) return bundle->load<T>(assetName);
    log_error("ResourceManager::LoadAssetImpl Load AssetBundle error => {0}", abName);
    return nullptr;
  }

  template <class T>
  static Routine LoadAssetAsyncImpl(std::string abName, std::string assetName, Callback<std::shared_ptr<T>> callback) {
    std::shared_ptr<Bundle> bundle;
    co_await LoadAssetBundleAsyncImpl(abName, &bundle);
    callback(bundle ? bundle->load<T>(assetName) : nullptr);
  }
};

}  // namespace Zandory::QFrame
