/*
 * Connects the host's messages to the booth and saves the result. StartPhotoBooth makes a booth
 * and has its avatars built; on success the root is reset and registered, and after that messages
 * change the avatars, background and stickers. Whatever is applied with a name is also given to
 * the entity manager, from which saving reads. Two pairs of state must move together: the slider
 * values here with the depth in CharacterControl, and the sticker count with the manager's sticker
 * list.
 */
#include "scenes/photobooth/photo_booth_component.h"

#include "avatar/character_manager.h"
#include "framework/file_utility.h"
#include "framework/json.h"
#include "platform/device/device.h"
#include "platform/input/input.h"
#include "platform/render/collider.h"
#include "platform/ui/canvas.h"
#include "scenes/photobooth/booth_input.h"
#include "scenes/photobooth/booth_square.h"
#include "scenes/photobooth/entity_manager.h"
#include "shell/home.h"
#include "shell/home_native.h"

namespace Zandory::PhotoBooth {
namespace {

PhototBoothEntityManager& entities() { return PhototBoothEntityManager::Instance(); }

}  // namespace

void PhotoBoothComponent::awake() {
  if (!uiCamera) uiCamera = stickerParent->first_above<Canvas>()->camera;
  if (!characterRoot) characterRoot = object().child("CharacterRoot");
  _characterCtr = characterRoot->get<CharacterControl>();
  // The slider and reset methods use the control without a test, so a booth without one stops
  // here, before it listens to messages.
  if (!_characterCtr) throw std::logic_error("丢失角色控制脚本");

  on_message("ChangePhotoBoothWhatWithJson", &PhotoBoothComponent::ChangePhotoBoothWhatWithJson);
  on_message("NativeChangeRotate", &PhotoBoothComponent::NativeChangeRotate);
  on_message("NativeChangeScale", &PhotoBoothComponent::NativeChangeScale);
  on_message("NativeResetCharacter", &PhotoBoothComponent::NativeResetCharacter);
  on_message("NativeSavePhotoData", &PhotoBoothComponent::NativeSavePhotoData);
}

void PhotoBoothComponent::update() {
  if (const Pointer& pointer = input().pointer(); pointer.pressed) {
    // Stickers have no colliders; their canvas knows where they are.
    const bool on_sticker = bool(stickerParent->first_above<Canvas>()->graphic_at(pointer.position));
    // A press on a sticker or on any collider within the camera's range leaves the controls as
    // they are; only one that meets neither hides them.
    if (!on_sticker && !raycast(uiCamera->ray_through(pointer.position), uiCamera->far_clip)) hide_sticker_controls();
  }

  // For developers.
  if (input().key_pressed('I')) SelectDecoration(device().folders.application + "/test_sticker.png", "test_sticker");
  if (input().key_pressed('P')) SavaPhotoData();
}

void PhotoBoothComponent::ChangePhotoBoothWhatWithJson(const std::string& json) {
  log_info("ChangePhotoBoothWhatWithJson => {0}", json);
  const std::optional<TextMap> change = read_request(json, {"type", "resPath", "resName"});
  if (!change) return;

  const std::string& type = change->at("type");
  const std::string& resPath = change->at("resPath");
  const std::string& resName = change->at("resName");
  // At most one of these matches, and an unknown type changes nothing. No completion is passed, so
  // the host's outcome is visible only in the log and the booth.
  if (type == "1") SelectCharacterEmoji(resPath, resName);
  if (type == "2") SelectCharacterMotion(resPath, resName);
  if (type == "3") SelectBackGround(resPath, resName);
  if (type == "4") SelectDecoration(resPath, resName);
}

void PhotoBoothComponent::NativeChangeRotate(const std::string& value) {
  if (const auto slider = parse_number<float>(value)) {
    // The host sends the slider's position, and the control wants the change, taken as old minus
    // new: from 0.5 to 0.75 gives -0.25, a turn of -90 degrees. A text that is no number leaves
    // both slider and avatar alone.
    _characterCtr->OnCharacterRotate(std::exchange(_curSlidreRoateValue, *slider) - *slider);
  }
}

void PhotoBoothComponent::NativeChangeScale(const std::string& value) {
  if (const auto slider = parse_number<float>(value)) {
    // From 0.2 to 0.3 the change is -0.1, which takes the depth down by 1. The new position goes
    // along because the control keeps it too.
    _characterCtr->OnCharacterScale(std::exchange(_curSlidreScaleValue, *slider) - *slider, *slider);
  }
}

void PhotoBoothComponent::NativeResetCharacter() {
  _curSlidreRoateValue = _defaultRotateValue;
  _curSlidreScaleValue = _defaultScaleValue;
  _characterCtr->OnResetCharacter();
}

// Call after InitCharacters, which chooses the defaults that this reset applies.
void PhotoBoothComponent::SetCharacterRoot() {
  NativeResetCharacter();  // The sliders too, or a pair would jump at the first move of the depth slider.
  entities().SetCharacterRootEntiy(characterRoot);
}

void PhotoBoothComponent::SelectBackGround(const std::string& resPath, const std::string& resName) {
  if (resPath.empty()) return log_fault("PhotoBoothComponent::SelectBackGround resPath is empty");
  log_info("PhotoBoothComponent::SelectBackGround resPath => {0} {1}", resPath, resName);
  const auto picture = read_picture(resPath, "PhotoBoothComponent::SelectBackGround read error");
  // The old background and its saved name both stay when the new picture cannot be read.
  if (!picture) return;

  backGround->texture = picture;
  // Follows the texture, as the part shown depends on its shape: a 1600 by 900 picture shows a
  // width of 0.5625 starting at 0.21875, and its full height.
  backGround->uv = covering_square(picture->size());
  if (!resName.empty()) entities().SetBackGroundEntity(resName);
}

Ref<StickerOpreation> PhotoBoothComponent::SelectDecoration(const std::string& resPath, const std::string& resName) {
  if (resPath.empty()) {
    log_fault("PhotoBoothComponent::SelectDecoration resPath is empty");
    return nullptr;
  }
  log_info("PhotoBoothComponent::SelectDecoration resPath => {0} {1}", resPath, resName);
  // Tested before the file is read. At ten counted stickers any further one is refused, even one
  // without a name, which would not have been counted.
  if (_stickerCount >= PhotoBoothDefine::stickerLimit) {
    log_warning("PhotoBoothComponent::SelectDecoration add sticker limit");
    HomeNative::_orvelCanNotAddSticker();
    return nullptr;
  }
  const auto picture = read_picture(resPath, "PhotoBoothComponent::SelectDecoration read error");
  if (!picture) return nullptr;

  Ref<StickerOpreation> widget = stickerEditTemplate->instantiate(stickerParent).get<StickerOpreation>();
  widget->SetContentImage(picture);
  widget->DelSelfAction = {this, std::bind_front(&PhotoBoothComponent::DeleteStickerGo, this)};
  widget->CallBackSelectSticker = {this, std::bind_front(&PhotoBoothComponent::SelectSticker, this)};
  // Makes the new sticker the selected one, after hiding the controls of the one before.
  SelectSticker(widget);
  if (!resName.empty()) {
    // Goes up only together with the manager's list, so that DeleteStickerGo can use the list to
    // tell whether to lower it.
    ++_stickerCount;
    entities().AddStickerEntity(resName, widget->object());
  }
  return widget;
}

void PhotoBoothComponent::SelectSticker(const Ref<StickerOpreation>& widget) {
  // Must come before the assignment, because it works on the sticker that is still selected.
  hide_sticker_controls();
  _curSelectSticker = widget;
}

void PhotoBoothComponent::DeleteStickerGo(const Ref<Object>& sticker) {
  // A sticker added without a name is not in the list, so deleting it leaves the count unchanged.
  if (entities().RemoveStickerEntity(sticker)) --_stickerCount;
  _curSelectSticker = nullptr;
  sticker->destroy();
}

void PhotoBoothComponent::hide_sticker_controls() {
  if (_curSelectSticker) _curSelectSticker->HideEditImages(false, false);
}

void PhotoBoothComponent::SavaPhotoData() {
  const std::string json = QFrame::Json::ToJson(entities().GetPhotoConfigData());
  // Nothing is written and the host is not told; a failed write, in contrast, does send a message.
  if (json.empty()) return log_error("photobooth json data is error");
  log_warning("SavePhotoData => {0}", json);
  const std::string path = PhotoBoothDefine::savePath();
  HomeNative::_orvelSenderPhotoBothJsonConfig(CommonUtils::FileUtility::WriteText(path, json) ? path : "");
}

// The old booth, the remembered entities and the listed avatars are cleared before the new booth
// starts, because building it fills the same shared managers again.
void StartPhotoBooth::CreatEditerPhotoBooth() {
  if (lastCreatPhotoBoothObject) lastCreatPhotoBoothObject->destroy_now();
  const std::string other = HomeNative::_getPhotoBoothOtherJson().value_or("");
  entities().Clear();
  CharacterManager::instance().ClearCharacters();

  loadingCanvas->set_active(true);
  lastCreatPhotoBoothObject = photoBoothTemplate->instantiate();
  const Ref<PhotoBoothComponent> booth = lastCreatPhotoBoothObject->get<PhotoBoothComponent>();
  booth->InitCharacters(other, {this, [=, this](bool built) {
                                  // On failure the loading canvas stays up. On success the root is
                                  // reset first, so the canvas goes away with the avatars already
                                  // in their starting place.
                                  if (!built) return;
                                  booth->SetCharacterRoot();
                                  loadingCanvas->set_active(false);
                                  Home::instance().ShowCurrentSceneSuccess();
                                }});
}

}  // namespace Zandory::PhotoBooth
