/*
 * Turns a JSON order from the host into a temporary booth, a rebuild and a render.
 * NativeRenderTextue clears away the previous copy and waits a frame, begin parses the order, and
 * rebuild instantiates the template, prepares its cameras and starts ReBuildPhotoBooth, whose
 * completion starts the drawing one frame later. The flag isRenderDone is false from the moment an
 * order is accepted until the cameras report their end or the order is stopped. Failures before
 * the drawing go through give_up; from then on the cameras' component answers the host itself.
 */
#include "scenes/photobooth/render_need_texture.h"

#include "framework/asset_utils.h"
#include "framework/json.h"
#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/input/input.h"
#include "scenes/photobooth/booth_input.h"
#include "shell/help.h"
#include "shell/home_native.h"

namespace Zandory::PhotoBooth {
namespace {

/// Beyond the sight of the edited booth's cameras.
constexpr Vec3 far_away{1000, 1000, 1000};

}  // namespace

// The texts are the message names the host sends, so their spelling has to stay exactly as it is,
// whatever the methods are called.
void RenderNeedTexture::awake() {
  on_message("NativeRenderTextue", &RenderNeedTexture::NativeRenderTextue);
  on_message("StopPhotoBoothTextueRender", &RenderNeedTexture::StopPhotoBoothTextueRender);
  on_message("StopIconRender", &RenderNeedTexture::StopIconRender);
  on_message("RestEditerPhotoBooth", &RenderNeedTexture::RestEditerPhotoBooth);
  on_message("RenderMyHomeGifIcon", &RenderNeedTexture::RenderMyHomeGifIcon);
}

// The host is asked for the folder once, here; a folder it names later is not added to the search.
void RenderNeedTexture::start() { QFrame::AssetUtils::AddSearchPath(Help::GetBodyABSaveFolder() + "?"); }

// For developers.
void RenderNeedTexture::update() {
  if (input().key_pressed('C')) send_test_request("1", PhotoBoothDefine::savePath());
  if (input().key_pressed('V')) send_test_request("2", device().folders.application + "/emoji/female_wink");
  if (input().key_pressed('B')) send_test_request("3", device().folders.application + "/motions/wave");
}

// Goes through JSON and NativeRenderTextue like an order from the host, so it is dropped while
// another runs and its result is sent to the host too.
void RenderNeedTexture::send_test_request(const char* type, const std::string& source) {
  const TextMap renderPhotoBoothDic{{"imageSavePath", device().folders.persistent + "/test_render.png"},
                                    {"renderType", type},
                                    {"renderJson", source},
                                    {"otherJsonPath", ""}};
  NativeRenderTextue(QFrame::Json::ToJson(renderPhotoBoothDic));
}

// An order that arrives during another, or without a template, is dropped with no answer.
void RenderNeedTexture::NativeRenderTextue(const std::string& json) {
  if (!isRenderDone || !PhotoBoothTemplate) return;
  StopIconRender();
  // Has to follow StopIconRender, which sets the flag to true; the other way round a second order
  // could slip in during the first.
  isRenderDone = false;
  after(next_frame(), [=, this] { begin(json); });
}

// The catch covers what rebuild does before it returns, such as refusing a type. Errors in the
// drawing itself are caught by the cameras' own routine.
void RenderNeedTexture::begin(const std::string& json) {
  const auto request = read_request(json, {"imageSavePath", "renderType", "renderJson", "otherJsonPath"});
  if (!request) return give_up();
  try {
    rebuild(*request);
  } catch (...) {
    report_failure("Rebuilding the photo booth", std::current_exception());
    give_up();
  }
}

void RenderNeedTexture::rebuild(const TextMap& request) {
  const std::string& type = request.at("renderType");
  // Checked before the template is instantiated, so a wrong type leaves no copy behind and the
  // std::stoi below always gets a number.
  if (type != "1" && type != "2" && type != "3") throw std::invalid_argument("there is no render type " + type);

  go = PhotoBoothTemplate->instantiate();
  go->transform.set_position(far_away);
  _renderPhotoBoothTexture = go->first_below<RenderPhotoBoothTexture>();
  // Comes before the rebuild, so that the cameras are already off while the booth is being filled.
  _renderPhotoBoothTexture->prepare(type);
  // The cameras run this before they tell the host, so an order sent in reply to the result is
  // accepted. The null callback passed to RenderTextureWithType below keeps it in place.
  _renderPhotoBoothTexture->PhotoBoothRenderDown = {this, [this] { isRenderDone = true; }};

  // The type and the path are copied, since the request is gone by the time a slow rebuild ends.
  const auto render = [=, this, path = request.at("imageSavePath")](bool rebuilt) {
    if (!rebuilt) return give_up();
    RenderPhotoBoothTexture& cameras = *_renderPhotoBoothTexture;
    cameras.TextureSavePath = path;
    // The clips that have just begun set their first pose in the meantime.
    cameras.after(next_frame(), [=, &cameras] { cameras.RenderTextureWithType(type, nullptr); });
  };
  go->get<PhotoBoothComponent>()->ReBuildPhotoBooth(request.at("renderJson"), request.at("otherJsonPath"),
                                                    static_cast<RenderType>(std::stoi(type)), {this, render});
}

// Clears up before answering, so that the host can send its next order from within the answer.
void RenderNeedTexture::give_up() {
  StopIconRender();
  HomeNative::_orvelRenderResult("", "");
}

// Tells the host nothing; its callers decide whether and how to answer. It can be called when
// nothing is running.
void RenderNeedTexture::StopIconRender() {
  stop_routines();
  if (go) go->destroy_now();
  isRenderDone = true;
}

// A stopped order gets this confirmation in place of a render result.
void RenderNeedTexture::StopPhotoBoothTextueRender() {
  StopIconRender();
  HomeNative::_orvelStopPhotoBoothRenderSucces();
}

void RenderNeedTexture::RestEditerPhotoBooth() {
  if (_StartPhotoBooth) _StartPhotoBooth->CreatEditerPhotoBooth();
}

}  // namespace Zandory::PhotoBooth
