#pragma once

#include <memory>
#include <optional>
#include <string>

#include "assets/asset_type.h"
#include "assets/zandory_interface.h"
#include "framework/text_map.h"
#include "platform/core/callback.h"
#include "platform/core/json.h"

namespace Zandory {

class Texture;

/// A JSON object that says how a request went: `result.value(Help::RESULT, "")`.
using ResultMap = JsonValue;
using ResultCallback = Callback<const ResultMap&>;
using FailCallback = Callback<const TextMap&>;
using ProgressCallback = Callback<float>;

/// What each progress report of a download is a share of the file for: the latest fragment, or all so far.
enum class ProgessType { augmenter, fulldose };

/// What a download is meant to be, which it must be before it takes its name: the item's name, which the avatar asks
/// its bundle for, and the part, which says what kind of asset the avatar asks for. A suit is checked by its files.
struct Wanted {
  std::string item;
  /// None for a part that no updater loads.
  std::optional<AssetType> part;
};

/// The engine's client of the content server. A URL that does not start with "http" is relative to
/// `ZandoryInterface::BaseURL`. Results come in a later frame, unless there is no network: that is reported at once.
namespace NetworkService {

/// Posts the fields, followed by those common to all requests. Exactly one of the callbacks is called, once: with the
/// reply's data under `REQUESTRS`, or with a text under `ERRORMESSAGE`.
void PostHttpRequest(const std::string& requestUrl, const TextMap& requestDic, ResultCallback requestSuccess,
                     FailCallback requestFail);

/// A digest of the client's version, the time and the app key. No request carries it.
std::string creatToken();

// Downloads run one at a time, in the order asked for, and each call pauses the thread for 100 ms. The file appears
// at `savePath` + `saveName` only once it is whole and what is `Wanted`. The result holds `Help::SAVE_BUNDLE_NAME`,
// `Help::REQUEST_PAR`, which is `parDictionary`, and `Help::RESULT`, which is `Help::SUCCES` or says what went wrong.
// When `parDictionary` is a suit's entry of a profile, [key, value], the archive is unpacked into the folder of the
// value's save name. Asking for a URL that is in flight joins that download.

/// Reports to the callbacks given last for the URL.
void DownloadFileForAsset(const std::string& requestUrl, JsonValue parDictionary, ResultCallback saveResult,
                          ProgressCallback DownloadProgress, ProgessType progesstype, std::string savePath,
                          std::string saveName, Wanted wanted);
/// Reports results to the callbacks given last for any download of this kind, and progress to the download's own.
void DownloadFileForOtherCharater(const std::string& requestUrl, JsonValue parDictionary, ResultCallback saveResult,
                                  ProgressCallback DownloadProgress, ProgessType progesstype, std::string savePath,
                                  std::string saveName, Wanted wanted);
void DownLoadFile(const std::string& requestUrl, JsonValue parDictionary, ResultCallback saveResult,
                  ProgressCallback DownloadProgress, ProgessType progesstype, std::string savePath,
                  std::string saveName, bool bForOtherCharator, Wanted wanted);

/// Drops the downloads that wait. One in flight still puts its file in place, but reports no more.
void CancalRequest();

/// Fills the texture with an icon from the cache in `saveImgPath`, at once, or else from the server. The result has "1"
/// under `REQUESTRS` when that worked. A request that gets no whole reply reports nothing. `requestDic` is not used.
void ImageDownLoad(const std::string& requestUrl, const TextMap& requestDic, ResultCallback CallBackImageDownLoadResult,
                   std::shared_ptr<Texture> currTexture, const std::string& saveImgPath);
/// False, with the texture as it was, unless the file holds a picture.
bool LoadExistsImageWithPath(const std::string& ImageSavePath, const std::shared_ptr<Texture>& currTestTexture);

std::string getRequestUrl(const std::string& requestUrl);

}  // namespace NetworkService
}  // namespace Zandory
