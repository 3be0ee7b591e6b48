/*
 * Keeps the list of what the edited booth holds and turns it into the record that is saved. Names
 * are stored as items are chosen, while positions, angles and scales are read from the live
 * objects when the record is made, so moving something needs no call here.
 */
#include "scenes/photobooth/entity_manager.h"

#include <fmt/core.h>

#include <algorithm>

#include "framework/time_utils.h"
#include "scenes/photobooth/booth_square.h"
#include "scenes/photobooth/sticker.h"

namespace Zandory::PhotoBooth {
namespace {

// Five decimals, with the sign of a rounded zero dropped: -0.000001 becomes "0.00000".
std::string text(float number) {
  const std::string written = fmt::format("{:.5f}", number);
  return written == "-0.00000" ? written.substr(1) : written;
}

std::string text(Vec2 point) { return text(point.x) + "," + text(point.y); }

// Needs a live object with a StickerOpreation. On a screen 1080 wide, an x of 540 is written as
// "500.00000".
StickerData describe(const StickerEntity& entity) {
  const StickerOpreation& sticker = *entity.stickGo->get<StickerOpreation>();
  const Panel& frame = sticker.ItemImage->panel();
  return {.res = entity.resName,
          .pos = text(frame.position * 1000.0f / screen_width()),
          .scale = text(frame.transform().local_scale.x * 1000 / screen_width()),
          .rotation = text(frame.transform().local_euler().z),
          .isFlip = sticker.isFlip ? "True" : "False"};
}

}  // namespace

std::string PhotoBoothDefine::savePath() { return device().folders.persistent + "/photoBoothConfig.json"; }

void PhototBoothEntityManager::AddPhotoEntity(const std::string& resName, int type) {
  // The pointer goes into the vector, so it is used at once, before anything can be added. A
  // replaced entry keeps its place in the list.
  PhotoEntity* earlier = FindEntity(type);
  (earlier ? *earlier : _photoEntityLst.emplace_back()) = {resName, type};
}

PhotoEntity* PhototBoothEntityManager::FindEntity(int type) {
  const auto found = std::ranges::find(_photoEntityLst, type, &PhotoEntity::type);
  return found == _photoEntityLst.end() ? nullptr : &*found;
}

bool PhototBoothEntityManager::RemoveStickerEntity(const Ref<Object>& go) {
  const auto found = std::ranges::find(_stickEntityLst, go, &StickerEntity::stickGo);
  if (found == _stickEntityLst.end()) return false;
  _stickEntityLst.erase(found);
  return true;
}

PhotoBoothData PhototBoothEntityManager::GetPhotoConfigData() const {
  PhotoBoothData data{.create_date = QFrame::TimeUtils::GetTimeStamp(now()), .character_bg = _backGroundEntity.resName};
  // Without a root the three character texts stay empty.
  if (const Ref<Object>& root = _characterRootEntity.characterRootGo) {
    const Vec3 place = root->transform.local_position * 1000.0f;
    data.character_rot = text(root->transform.local_euler().y);
    data.character_pos = text(Vec2(place));
    data.character_sca = text(place.z);
  }

  // The list must exist before the loop pushes into it; with no entries it stays unset instead of
  // empty.
  if (!_photoEntityLst.empty()) data.charater_config.emplace();
  for (const PhotoEntity& entity : _photoEntityLst) {
    data.charater_config->push_back({.res = entity.resName, .action = std::to_string(entity.type)});
  }

  if (!_stickEntityLst.empty()) data.sticker_config.emplace();
  for (const StickerEntity& entity : _stickEntityLst) {
    // A sticker whose object is gone is left out, though its entry remains.
    if (entity.stickGo) data.sticker_config->push_back(describe(entity));
  }
  return data;
}

}  // namespace Zandory::PhotoBooth
