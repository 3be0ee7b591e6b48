/*
 * Serves the host's requests for pictures of a posed avatar. The component that receives the
 * messages makes a renderer on demand and passes it the JSON. The renderer queues the request
 * until an avatar is there, then applies the pose and prop, renders into its own target and writes
 * the PNG. Each of those steps has its own error code for the host. Stopping takes away the
 * avatar, the prop and the renderer, so the next request starts afresh.
 */
#include "tracking/photo/posed_render.h"

#include "avatar/character_manager.h"
#include "framework/extensions.h"
#include "framework/file_utility.h"
#include "framework/json.h"
#include "shell/home_native.h"
#include "tracking/multi_face/poses.h"
#include "tracking/multi_face/touch_handler.h"

namespace Zandory {

using Characters::Character;

namespace {

// Code 0 goes with the path of the saved picture, 101 to 104 with a text that names the step that
// failed.
constexpr auto answer = HomeNative::_orvelRenderTovikaPhotoResult;

}  // namespace

void TovikaPhotoRender::Init() {
  if (!_characterRoot) _characterRoot = OrvelExtensions::FindComponent<Object>(object(), "CharacterRoot");
  if (!_renderCamera) _renderCamera = object().first_below<Camera>();
  _renderCamera->background = Color(1, 1, 1, 0);
  // Nothing has to be drawn between requests; StartRender calls render() itself.
  _renderCamera->set_enabled(false);
}

void TovikaPhotoRender::StartRenderQuibPhoto(const std::string& renderParamJsonStr) {
  if (renderParamJsonStr.empty()) {
    log_error("NativeRenderQuibPhoto param is error");
    return answer(104, "RenderQuibPhoto param is error");
  }
  log_info("NativeRenderQuibPhoto param => {0}", renderParamJsonStr);
  std::optional<RenderQuibPhotoiParam> request;
  try {
    request = QFrame::Json::ToObject<RenderQuibPhotoiParam>(renderParamJsonStr);
  } catch (const JsonError&) {
    log_fault("NativeRenderQuibPhoto json parse error");
  }
  if (!request) return;
  size_ = {request->renderWidth, request->renderHeight};
  RenderQuibPhoto(request->jsonPath, request->bundlePath, request->savePath);
}

void TovikaPhotoRender::RenderQuibPhoto(const std::string& jsonPath, const std::string& bundlePath,
                                        const std::string& savePath) {
  // The size is captured with the request and put back before rendering, because another request
  // may change size_ while the avatar is being built.
  const auto render = [=, this, size = size_](const Ref<Character>& character) {
    size_ = size;
    if (!character) return answer(101, "RenderQuibPhoto InitCharacter is error");
    if (!LoadQuibPhotoAsset(bundlePath)) return answer(102, "RenderQuibPhoto LoadQuibPhotoAsset is error");
    if (!StartRender(savePath)) return answer(103, "RenderQuibPhoto StartRender is error");
    answer(0, savePath);
  };
  InitCharacter(jsonPath, {this, render});
}

void TovikaPhotoRender::InitCharacter(const std::string& jsonPath, Callback<Ref<Character>> callback) {
  if (jsonPath.empty()) return log_fault("InitCharacter jsonPath is null");
  waiting_.push_back({jsonPath, std::move(callback)});
  // With more than one entry a build is already under way, and its end serves the rest.
  if (waiting_.size() == 1) serve_waiting();
}

// With an avatar, this empties the queue at once; without one, it starts a build for the first
// entry. A success comes back here to serve everyone waiting, whatever path they named. A failure
// answers the first entry with no avatar, then tries the path of the next.
void TovikaPhotoRender::serve_waiting() {
  const auto serve_first = [this] {
    if (waiting_.empty()) return;
    // Taken out of the queue before the call, since the callback may itself change the queue.
    const Waiting first = std::move(waiting_.front());
    waiting_.erase(waiting_.begin());
    first.callback(_character);
  };
  while (_character && !waiting_.empty()) serve_first();
  if (waiting_.empty()) return;

  const auto built = [this](const Ref<Character>& character) {
    take_avatar(*character);
    serve_waiting();
  };
  const auto failed = [=, this] {
    serve_first();
    serve_waiting();
  };
  // The path is copied because its entry can leave the queue while the build runs.
  CharacterManager::instance().AssembleCharacter(std::string(waiting_.front().jsonPath),
                                                 Characters::CharacterType::Tovika, {this, built}, {this, failed});
}

void TovikaPhotoRender::take_avatar(Character& character) {
  _character = character;
  Object& avatar = character.object();
  character.SetActive(false);
  // The drivers would otherwise go on moving the head and overwrite the pose.
  for (const Ref<HeadController>& driver : avatar.all_below<HeadController>()) driver->set_enabled(false);
  for (const Ref<TovikaTouchHandler>& handler : avatar.all_below<TovikaTouchHandler>()) handler->set_enabled(false);
  for (const Ref<TovikaPhotoFix>& fix : avatar.all_below<TovikaPhotoFix>()) {
    fix->set_enabled(false);
    fix->transform().local_position = Vec3(0);  // A photo's avatar may have been placed while this one was built.
  }
  avatar.set_parent(_characterRoot);
  // Set after the parent, as these values are relative to the character root.
  avatar.transform.set_local(Vec3(0), turned_to_camera);
  character.SetSpringBoneEnable(false);
  OrvelExtensions::SetObjectLayer(avatar, layer_named(layer_name));
}

// Needs the avatar to be there already, as the pose is written straight to its eyes and meshes.
bool TovikaPhotoRender::LoadQuibPhotoAsset(const std::string& abPath) {
  const std::shared_ptr<QuibPhotoAsset> pose = load_pose(abPath);
  if (!pose) return false;
  LoadQuibPhotoAnim(*pose);
  LoadQuibPhotoProp(pose->photoQuibProp);
  return true;
}

void TovikaPhotoRender::LoadQuibPhotoAnim(const QuibPhotoAsset& asset) {
  for (const auto& [eye, rotation] : posed_eyes(_character->object(), asset)) eye->transform.local_rotation = rotation;
  for (const auto& [mesh, shape, weight] : posed_shapes(_character->object(), asset)) mesh->set_weight(shape, weight);
}

void TovikaPhotoRender::LoadQuibPhotoProp(const std::shared_ptr<Template>& prop) {
  // The prop hangs on the character root, beside the avatar and not below it, so show() has to
  // switch both.
  replace_prop(_quibPhotoPropGo, prop, *_characterRoot);
  OrvelExtensions::SetObjectLayer(_quibPhotoPropGo, layer_named(layer_name));
}

bool TovikaPhotoRender::StartRender(const std::string& savePath) {
  // Each side must be from 1 to largest_side pixels.
  const auto [shorter, longer] = std::minmax(size_.width, size_.height);
  if (savePath.empty() || !_character || shorter < 1 || longer > largest_side) return false;
  show(true);
  std::shared_ptr<RenderTarget>& target = _renderCamera->target;
  // The target is kept for as long as the size stays the same.
  if (!target || target->size() != size_) target = std::make_shared<RenderTarget>(size_);

  // The field of view is for a square; a taller picture gets more, so that it shows the same width.
  const float square_view = _renderCamera->field_of_view;
  // For 512 by 1024 this is 2, and a view of 60 degrees becomes 2 * atan(tan(30°) * 2), about
  // 98.2. A picture wider than it is tall keeps the square's view.
  const float taller = std::max(1.0f, static_cast<float>(size_.height) / static_cast<float>(size_.width));
  _renderCamera->field_of_view = 2 * glm::degrees(std::atan(std::tan(glm::radians(square_view) / 2) * taller));
  bool written = false;
  guarded("Rendering a pose", [&] {
    _renderCamera->render();
    written = CommonUtils::FileUtility::WriteBytes(savePath, encode_png(target->read()));
  });
  // Put back whether or not the picture was written. The next request starts from this value, and
  // tall pictures would otherwise widen the view further each time.
  _renderCamera->field_of_view = square_view;

  if (!written) {
    log_error("Render fail => {0}", savePath);
    return false;
  }
  show(false);
  log_info("Render Suc => {0}", savePath);
  return true;
}

void TovikaPhotoRender::show(bool shown) {
  _character->SetActive(shown);
  if (_quibPhotoPropGo) _quibPhotoPropGo->set_active(shown);
}

void TovikaPhotoRender::StopRenderQuibPhoto() {
  // Waiting requests are dropped without a call back. Emptying _character makes the next
  // InitCharacter build a new avatar.
  _renderCamera->target = nullptr;
  waiting_.clear();
  Ref<Object> avatar = _character ? Ref<Object>(std::exchange(_character, nullptr)->object()) : nullptr;
  take_away(avatar);
  take_away(_quibPhotoPropGo);
}

void TovikaPhotoRender::DestroySelf() {
  Ref<Object> self = object();
  take_away(self);
}

void TovikaPhotoRenderComponent::awake() {
  on_message("NativeRenderQuibPhoto", &TovikaPhotoRenderComponent::NativeRenderQuibPhoto);
  on_message("NativeStopRenderQuibPhoto", &TovikaPhotoRenderComponent::NativeStopRenderQuibPhoto);
}

void TovikaPhotoRenderComponent::NativeRenderQuibPhoto(const std::string& renderParamJsonStr) {
  log_info("NativeRenderQuibPhoto => {0}", renderParamJsonStr);
  // Kept for later requests, so that its avatar can serve them too.
  if (!_quibPhotoRender) {
    _quibPhotoRender = renderer_template->instantiate(object()).get<TovikaPhotoRender>();
    _quibPhotoRender->transform().set_local(Vec3(20000));
  }
  _quibPhotoRender->StartRenderQuibPhoto(renderParamJsonStr);
}

void TovikaPhotoRenderComponent::NativeStopRenderQuibPhoto() {
  log_info("NativeStopRenderQuibPhoto");
  if (!_quibPhotoRender) return;
  _quibPhotoRender->StopRenderQuibPhoto();
  // The member is emptied, so the next request makes a new renderer. The avatar and prop have been
  // taken away just before.
  std::exchange(_quibPhotoRender, nullptr)->DestroySelf();
}

}  // namespace Zandory
