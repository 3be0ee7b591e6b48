#pragma once

#include <set>

#include "assets/network_service.h"
#include "framework/singleton.h"

namespace Zandory {

/// Downloads the bundles that a dictionary profile names and the bundle folder lacks. It tells the host the progress,
/// then "true", or "failure" for each download that fails and when the network is lost while it runs. One batch runs at
/// a time: a new one takes over, and counts only its own downloads.
class DownLoadOtherCharaterBundles final : public Tracked, public CommonUtils::Singleton<DownLoadOtherCharaterBundles> {
 public:
  /// Is given the profile once all its bundles are there, which may be at once. A failed batch never calls it.
  using Handler = Callback<const TextMap&>;
  using OtherAssetBundleDownLoadDelegate = Signal<const TextMap&>;

  DownLoadOtherCharaterBundles();

  /// For the checked content of a profile file.
  void DownLoadOtherWithJson(const std::string& jsonPath, Handler myotherAssetBundleDownLoadHander);
  /// An empty handler keeps the last one, and no map only ends the batch that runs.
  void DownLoadOrCopyAssetBundle(std::optional<TextMap> otherDictionary, Handler handerDownloadComplete);
  /// Has no effect; `NetworkService::CancalRequest` cancels.
  void CancalDownLoad() const {}

  /// Never raised.
  OtherAssetBundleDownLoadDelegate otherAssetBundleDownLoad;

 private:
  void AssetBunldeDownLoadResult(const ResultMap& resultDic);
  void AssetBunldeLoadProgess(float progess);
  void autoCheckEnd();
  void NetWorkChange(int index);
  void fail();

  TextMap otherCharacrDictionary;
  Handler otherAssetBundleDownLoadHander;
  /// The sum of the shares reported, each of its own file.
  double DownLoadProgess = 0;
  std::size_t DownLoadCout = 0;
  /// The save names still to be reported on; results for any other are an earlier batch's.
  std::set<std::string> awaited_;
  bool failed_ = false;
};

}  // namespace Zandory
