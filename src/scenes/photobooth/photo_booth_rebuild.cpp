// How a hidden copy of the booth makes itself ready for a render.

#include "framework/file_utility.h"
#include "framework/json.h"
#include "platform/core/log.h"
#include "scenes/photobooth/booth_input.h"
#include "scenes/photobooth/booth_square.h"
#include "scenes/photobooth/photo_booth_component.h"

namespace Zandory::PhotoBooth {
namespace {

// Used only for an avatar view without other avatar JSON; in the other cases handled by
// ReBuildPhotoBooth the root goes to the origin.
constexpr Vec3 portrait_place{0, -0.1f, 0.9f};

// Gives nothing when the text is empty, when parsing throws a JsonError, or when it yields no
// object. The last two share the parse message at the end, since the catch only logs the details
// and falls through.
std::optional<PhotoBoothData> read_booth_file(const std::string& path) {
  const std::string text = CommonUtils::FileUtility::ReadText(path);
  if (text.empty()) {
    log_fault("PhotoBoothComponent::ReBuildPhotoBooth read jsonfile is error");
    return std::nullopt;
  }
  try {
    if (auto data = QFrame::Json::ToObject<PhotoBoothData>(text)) return data;
  } catch (const JsonError& error) {
    log_error("{}", error.what());
  }
  log_fault("PhotoBoothComponent::ReBuildPhotoBooth parse json is error");
  return std::nullopt;
}

// "120,-40" becomes (120, -40). Parts after the second are ignored; fewer than two, or one that is
// not a number, gives no point at all rather than half of one.
std::optional<Vec2> parse_point(const std::string& text) {
  const std::vector<std::string> parts = split(text, ',');
  if (parts.size() < 2) return std::nullopt;
  const auto x = parse_number<float>(parts[0]), y = parse_number<float>(parts[1]);
  return x && y ? std::optional(Vec2(*x, *y)) : std::nullopt;
}

}  // namespace

// The meaning of renderJson depends on the type: for a booth picture it is the path of a booth
// file, otherwise the source handed to the emoji or motion selection. The outcome is reported
// through completion, which may run after this call has returned.
void PhotoBoothComponent::ReBuildPhotoBooth(const std::string& renderJson, const std::string& otherJson,
                                            RenderType renderType, const Completion& completion) {
  log_info("PhotoBoothComponent::ReBuildPhotoBooth {0} {1} {2}", renderJson, otherJson, static_cast<int>(renderType));
  is_copy_ = true;
  if (renderType == RenderType::booth_picture) return rebuild_from_file(renderJson, otherJson, completion);

  // Runs once InitCharacters reports back, because there is no avatar to place or animate before
  // that. It captures the strings and the completion by value, as the caller's references may be
  // gone by then.
  const auto pose = [=, this](bool built) {
    if (!built) return completion(false);
    const bool emoji = renderType == RenderType::avatar_view;
    _characterCtr->SetCharacterRootPos(emoji && otherJson.empty() ? portrait_place : Vec3(0));
    // A bundle that does not load still leaves an avatar to show.
    const Completion loaded{this, [=](bool) { completion(!renderJson.empty()); }};
    emoji ? SelectCharacterEmoji(renderJson, "", loaded) : SelectCharacterMotion(renderJson, "", loaded);
  };
  InitCharacters(otherJson, {this, pose});
}

// Restores the avatars' place, the background and the stickers straight away, and leaves the
// animations until the avatars are built. A place or sticker that cannot be read is logged and
// skipped, so the picture is still made without it; only an unreadable file or a failed avatar
// build reports false.
void PhotoBoothComponent::rebuild_from_file(const std::string& path, const std::string& otherJson,
                                            const Completion& completion) {
  const std::optional<PhotoBoothData> data = read_booth_file(path);
  if (!data) return completion(false);

  if (!data->character_pos.empty()) restore_root(*data);
  if (!data->character_bg_url.empty()) {
    const auto picture = read_picture(data->character_bg_url, "PhotoBoothComponent::ReBuildPhotoBooth bg_url is error");
    // Without a picture the image keeps the texture and uv it already has.
    if (picture) {
      bgRenderImg->texture = picture;
      bgRenderImg->uv = covering_square(picture->size());
    }
  }
  for (const StickerData& sticker : data->sticker_config.value_or(std::vector<StickerData>())) restore_sticker(sticker);
  hide_sticker_controls();

  // The entries are copied into the callback, since data is a local that ends with this function
  // while the avatars may still be loading.
  const auto animate = [=, this, entries = data->charater_config.value_or(std::vector<CharacterConfig>())](bool built) {
    built ? restore_animations(entries, completion) : completion(false);
  };
  InitCharacters(otherJson, {this, animate});
}

// All three texts must parse before anything is moved, so the root is never left half restored.
// The character_sca field is used as the depth, not as a scale.
void PhotoBoothComponent::restore_root(const PhotoBoothData& data) {
  const std::optional<Vec2> across = parse_point(data.character_pos);
  const auto depth = parse_number<float>(data.character_sca), angle = parse_number<float>(data.character_rot);
  if (!across || !depth || !angle) return log_fault("The avatars' place in the booth file cannot be read");

  // The file holds thousandths: "500,-200" with a depth of "900" gives (0.5, -0.2, 0.9). The angle
  // is used undivided.
  const Vec3 place = Vec3(*across, *depth) / 1000.0f;
  log_warning("Rebulid world rootpos ({}, {}, {})", place.x, place.y, place.z);
  _characterCtr->SetCharacterRootPos(place);
  _characterCtr->SetCharacterRootAngle(*angle);
}

// Positions and scales are stored for a screen 1000 wide. On a screen 1080 wide the unit is 1.08,
// so a position of "100,-50" becomes (108, -54) and a scale of "3" becomes 3.24; the rotation
// needs no conversion. InitStickerStatus then goes on from screen width to screen height.
void PhotoBoothComponent::restore_sticker(const StickerData& data) {
  const std::optional<Vec2> place = parse_point(data.pos);
  const auto scale = parse_number<float>(data.scale), rotation = parse_number<float>(data.rotation);
  if (!place || !scale || !rotation) return log_fault("The place of the sticker \"{}\" cannot be read", data.res);

  const float unit = screen_width() / 1000;
  if (const Ref<StickerOpreation> widget = SelectDecoration(data.res_url, "")) {
    widget->InitStickerStatus(*place * unit, *rotation, *scale * unit, lower_case(data.isFlip) == "true");
  }
}

// Waits for several loads by counting: each report adds one path to the list, and the one that
// brings it up to the number of entries runs the stored completion. The completion, the empty list
// and the count must be set before the loop, because a skipped entry reports from inside it. With
// two entries, one of them skipped, the list holds one path at once and the second load finishes
// the job.
void PhotoBoothComponent::restore_animations(const std::vector<CharacterConfig>& entries,
                                             const Completion& completion) {
  if (entries.empty()) return completion(true);
  _handleLoadComplete = completion;
  _loadingPhotoAssetLst.clear();
  _loadPhotoAssetCount = static_cast<int>(entries.size());

  for (const CharacterConfig& entry : entries) {
    // The result is ignored, so an animation that fails to load still counts and cannot hold up
    // the render.
    const Completion count{this, [this, path = entry.res_url](bool) {
                             _loadingPhotoAssetLst.push_back(path);
                             if (std::ssize(_loadingPhotoAssetLst) == _loadPhotoAssetCount) _handleLoadComplete(true);
                           }};
    // An entry without a path, or whose action is not a number, is treated as action 0. An action
    // that matches neither case is counted at once, as no load will report for it.
    const std::optional<int> action = entry.res_url.empty() ? std::nullopt : parse_number<int>(entry.action);
    switch (action.value_or(0)) {
      case emoji_action: SelectCharacterEmoji(entry.res_url, "", count); break;
      case motion_action: SelectCharacterMotion(entry.res_url, "", count); break;
      default: count(false);
    }
  }
}

}  // namespace Zandory::PhotoBooth
