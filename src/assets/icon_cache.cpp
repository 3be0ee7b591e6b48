/*
 * Fills textures from pictures kept on disk, and fetches over the network what the disk lacks.
 * `ImageDownLoad` tries the saved file first and then sends a request, whose answer goes to
 * `ImageDownloaded`. Both paths decode through `fill`, so a download is saved only after its bytes
 * have proved to be a picture.
 */
#include "assets/bundle_names.h"
#include "assets/request_context.h"
#include "framework/file_utility.h"
#include "platform/core/text.h"
#include "platform/render/texture.h"
#include "shell/help.h"

namespace Zandory::NetworkService {
namespace {

using namespace ZandoryInterface;

// The https and http forms of one address share a name, and so a saved file.
std::string cache_name(const std::string& url) { return Help::StringToHashCode(replace_all(url, "https", "http")); }

bool fill(const std::shared_ptr<Texture>& texture, ByteView encoded) {
  try {
    Image image = decode_image(encoded);
    // Without a texture the bytes are still decoded, so the result tells whether they are a
    // picture.
    if (texture) texture->set_image(std::move(image));
    return true;
  } catch (const ImageError& error) {
    log_warning("An icon is no picture: {}", error.what());
    return false;
  }
}

void ImageDownloaded(const RequestContext& request, const std::string& name, const HttpResponse& response) {
  if (!response.ok()) log_failure(response, text_of(response.body));
  if (response.state != HttpState::finished) return;
  if (!response.ok() || !fill(request.texture, response.body)) {
    return request.CallBackImageDownLoadResult({{Help::RESULT, "图片下载失败"}});
  }
  Help::DebugLog(name);
  // The bytes are saved as received, under the name that `ImageDownLoad` looks up next time.
  CommonUtils::FileUtility::WriteBytes(request.imageSavePath + "/" + name, response.body);
  request.CallBackImageDownLoadResult({{REQUESTRS, "1"}});
}

}  // namespace

void ImageDownLoad(const std::string& requestUrl, const TextMap&, ResultCallback CallBackImageDownLoadResult,
                   std::shared_ptr<Texture> currTexture, const std::string& saveImgPath) {
  const std::string url = getRequestUrl(requestUrl);
  const std::string name = cache_name(url);
  // A saved file that cannot be decoded counts as absent here, so the icon is fetched again and
  // its file written anew.
  if (LoadExistsImageWithPath(saveImgPath + "/" + name, currTexture)) {
    return CallBackImageDownLoadResult({{REQUESTRS, "1"}});
  }
  if (!Help::checkNetworkReachability()) return CallBackImageDownLoadResult({{ERRORMESSAGE, "无网络，请检查网络连接"}});

  RequestContext context{.CallBackImageDownLoadResult = std::move(CallBackImageDownLoadResult),
                         .texture = std::move(currTexture),
                         .imageSavePath = saveImgPath};
  send({.url = url}, std::bind_front(ImageDownloaded, std::move(context), name));
}

bool LoadExistsImageWithPath(const std::string& ImageSavePath, const std::shared_ptr<Texture>& currTestTexture) {
  if (!is_file(ImageSavePath)) return false;
  const auto began = std::chrono::steady_clock::now();
  const std::optional<Bytes> bytes = CommonUtils::FileUtility::ReadBytes(ImageSavePath);
  log_info("IO加载用时:{}", std::chrono::duration<float>(std::chrono::steady_clock::now() - began).count());
  return bytes && fill(currTestTexture, *bytes);
}

}  // namespace Zandory::NetworkService
