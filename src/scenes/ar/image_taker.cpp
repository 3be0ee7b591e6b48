/*
 * Photographs the user's avatar inside instantiated picture templates, one PNG per task. Both
 * routines take the same path: check the task, instantiate a set, find the recorder on its
 * recording camera, point that camera at an off-screen target, pose the avatar, wait for it to be
 * drawn, then encode, write and report the file. `Init` must come before the wait, since the
 * picture is read from the target that it creates. An incomplete task or an unusable template ends
 * the whole run, and the pictures already written stay.
 */
#include "scenes/ar/image_taker.h"

#include "assets/character_profile.h"
#include "assets/manifest/resource_manager.h"
#include "avatar/animation/animation_player.h"
#include "avatar/character_spawner.h"
#include "avatar/profile/dressers.h"
#include "framework/file_utility.h"
#include "platform/device/device.h"
#include "platform/render/material.h"
#include "platform/storage/settings.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "shell/help.h"
#include "shell/home_native.h"

namespace Zandory {
namespace {

using Characters::Character;

// Both names are required by either routine, although `StartTakingAvatar` takes its templates from
// the scene and loads nothing by `assetBundleName`.
bool is_complete(const ImageTask& task) {
  const bool complete =
      task.textureWidth > 0 && task.textureHeight > 0 && !task.saveFileName.empty() && !task.assetBundleName.empty();
  if (!complete) log_error("Param has not been set");
  return complete;
}

/// That of an instance of a picture template; empty, with the reason logged, when it has none.
Ref<CameraRecorder> recorder_of(const Object& set, const std::string& assetID) {
  const Ref<GifScenario> scenario = set.get<GifScenario>();
  if (!scenario) {
    log_error("GIF scenario is missing! asset ID : {}", assetID);
    return nullptr;
  }
  const auto recorder = scenario->recordCamera ? scenario->recordCamera->object().get<CameraRecorder>() : nullptr;
  if (!recorder) log_error("Camera recorder is missing!");
  return recorder;
}

// Expects the user's avatar to exist. It moves under `parent` before the animation starts, so that
// it plays in the place of the set.
void pose_user(const Ref<Scenario>& scenario, const Ref<Object>& parent) {
  Character::user()->object().set_parent(parent);
  Character::user()->animationPlayer->Play(scenario);
}

}  // namespace

void CameraRecorder::Init(int width, int height) {
  renderTexture = std::make_shared<RenderTarget>(Size{width, height});
  recordWidth = width;
  recordHeight = height;
  Camera& camera = *object().get<Camera>();
  camera.target = renderTexture;
  // White with zero alpha, so that what the camera leaves uncovered is transparent.
  camera.background = Color(1, 1, 1, 0);
}

std::optional<Bytes> CameraRecorder::GetEncodedPNG() {
  if (!renderTexture) {
    log_error("CameraRecorder has not been initialized!");
    return std::nullopt;
  }
  // The filter works on the target itself, so it has to run before the pixels are read back.
  renderTexture->filter(Material("Zandory/ClearOrNot"));
  virtualPhoto = renderTexture->read();
  return encode_png(virtualPhoto);
}

// Changes the camera as well as returning it: the white background replaces the one from `Init`,
// and each call adds another canvas below the object.
Camera& CameraRecorder::GetCurrentCamera() const {
  Camera& camera = *object().get<Camera>();
  camera.background = white;
  Object& canvas = object().create_child("Canvas");
  canvas.transform.local_position = {0, 0, 1};
  canvas.add<Canvas>().camera = camera;
  Object& image = canvas.create_child("Image");
  image.add<Panel>();
  image.add<Picture>();
  return camera;
}

void ImageTaker::awake() {
  MonoSingleton::awake();
  on_message("NativeStartTakingAvatar", &ImageTaker::NativeStartTakingAvatar);
}

void ImageTaker::start() {
  if (tasks.empty()) log_error("Task is empty!");
  // Ends in a slash because `save` appends the bare file name.
  saveFolder = device().folders.persistent + "/Avatar/";
}

Routine ImageTaker::StartTakingPhoto() {
  log_info("StartTakingPhoto invoked");
  const std::string folder = fmt::format("assets/{}/{}/", name_of(CharacterProfile::instance().sex), ASSET_TYPE);
  // The loop walks a copy, because the public `tasks` may change while the routine waits for a
  // frame.
  for (const ImageTask& task : std::vector(tasks)) {
    if (!is_complete(task)) co_return;
    // A set outlives its own round and goes here, so the last one stays in the scene until the
    // next run.
    if (photo_set_) photo_set_->destroy();

    const std::string id = folder + task.assetBundleName;
    const auto load = Resources::ResourceManager::instance().LoadAsset(id);
    if (!load || !load->success) co_return log_error("Load asset failed, asset ID : {}", id);
    const std::shared_ptr<Template> source = asset_cast<Template>(load->instance());
    if (!source) co_return log_error("Load scenario failed, asset ID : {}", id);
    photo_set_ = source->instantiate();
    const Ref<CameraRecorder> recorder = recorder_of(*photo_set_, id);
    if (!recorder) co_return;

    recorder->Init(task.textureWidth, task.textureHeight);
    const Ref<GifScenario> scenario = photo_set_->get<GifScenario>();
    pose_user(scenario, scenario->animations.at(0).parent);
    // The camera needs a frame to draw the posed avatar into the target. The avatar then leaves
    // the set, or it would be destroyed with it in the next round.
    co_await next_frame();
    Character::user()->object().set_parent(nullptr);
    save(*recorder, task);
  }
}

Routine ImageTaker::StartTakingAvatar() {
  log_info("StartTakingAvatar invoked");
  tempTemplates = CharacterProfile::instance().sex == Sex::male ? maleTemplates : femaleTemplates;
  // Tasks and templates are paired by index up to the end of the shorter list: three tasks with
  // two templates give two pictures.
  for (std::size_t i = 0; i < std::min(tasks.size(), tempTemplates.size()); ++i) {
    const ImageTask task = tasks[i];
    if (!is_complete(task)) co_return;
    auto& spawner = Characters::CharacterSpawner::instance();
    spawner.DestroyUser();
    settings().set(Help::CHARATER_IS_CHANGE, 1);
    spawner.CreateUser()->object().get<InitAssembleCharacter>()->StartAssembleSelfCharacter(nullptr);
    // Time for the new avatar to be put together before it is posed and drawn.
    co_await seconds(0.3f);

    const Ref<Object> set = tempTemplates[i]->instantiate();
    const Ref<CameraRecorder> recorder = recorder_of(*set, "");
    if (!recorder) co_return set->destroy();
    recorder->Init(task.textureWidth, task.textureWidth);
    pose_user(set->get<GifScenario>(), set);
    co_await seconds(0.1f);
    set->destroy();
    save(*recorder, task);
  }
}

// The recorder must have been through `Init`, since `value()` throws on an empty result. After a
// failed write the host is told nothing and the caller goes on to its next task.
void ImageTaker::save(CameraRecorder& recorder, const ImageTask& task) const {
  const std::string path = saveFolder + task.saveFileName;
  if (!CommonUtils::FileUtility::WriteBytes(path, recorder.GetEncodedPNG().value())) return;
  log_info("Take photo success! path : {}", path);
  HomeNative::_orvelAvatatPath(path);
}

void CommonUtils::Watermark::Combine(const Image& watermark, Image& target) {
  // Only the overlap of the two images is visited, so a watermark larger than the target is
  // cropped, not scaled.
  for (int y = 0; y < std::min(watermark.size.height, target.size.height); ++y) {
    for (int x = 0; x < std::min(watermark.size.width, target.size.width); ++x) {
      const Color mark = watermark.pixel(x, y);
      // With a mark of 0.4 at alpha 0.25 over a target of 0.8, the channel becomes 0.8 * 0.75 +
      // 0.4 * 0.25 = 0.7.
      target.set_pixel(x, y, glm::mix(target.pixel(x, y), mark, mark.a));
    }
  }
}

}  // namespace Zandory
