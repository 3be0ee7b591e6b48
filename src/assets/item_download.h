#pragma once

#include "assets/network_service.h"
#include "framework/singleton.h"
#include "shell/help.h"

namespace Zandory {

/// Downloads catalogue items into the bundle folder.
class DownLoadAssetTypeBundle final : public CommonUtils::Singleton<DownLoadAssetTypeBundle> {
 public:
  /// The handlers hear of this download only; its progress runs from 0 to exactly 1.
  void StartDownLoadAssetTyptBundle(const std::string& requestUrl, ResultCallback HanderRequestResult,
                                    ProgressCallback HanderRequestProgess, std::string assetBundleSaveName,
                                    Wanted wanted) const {
    NetworkService::DownloadFileForAsset(
        requestUrl, nullptr, std::move(HanderRequestResult), std::move(HanderRequestProgess), ProgessType::fulldose,
        Help::GetBodyABSaveFolder(), std::move(assetBundleSaveName), std::move(wanted));
  }
};

}  // namespace Zandory
