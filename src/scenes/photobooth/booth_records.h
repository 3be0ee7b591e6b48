#pragma once

#include <optional>
#include <string>
#include <vector>

// The booth file. Every value is a text; the engine leaves the "_url" ones empty, for the host to fill with paths.
namespace Zandory::PhotoBooth {

struct PhotoBoothDefine {
  static std::string savePath();
  static constexpr int stickerLimit = 10;
};

/// The values of an "action", and of `PhotoEntity::type`.
inline constexpr int emoji_action = 1, motion_action = 2;

struct CharacterConfig {
  std::string res, res_url, action;

  static void fields(auto& self, auto&& field) {
    field("res", self.res);
    field("res_url", self.res_url);
    field("action", self.action);
  }
};

/// `pos` and `scale` are times 1000 over the screen's width, so that they mean the same on every screen.
struct StickerData {
  std::string res, res_url, pos, scale, rotation, isFlip;

  static void fields(auto& self, auto&& field) {
    field("res", self.res);
    field("res_url", self.res_url);
    field("pos", self.pos);
    field("scale", self.scale);
    field("rotation", self.rotation);
    field("isFlip", self.isFlip);
  }
};

/// `character_pos` is the avatar root's x and y, and `character_sca` its depth, both times 1000.
struct PhotoBoothData {
  std::string is_double, gender, create_date;
  std::string character_rot, character_pos, character_sca;
  std::string character_bg, character_bg_url;
  std::optional<std::vector<CharacterConfig>> charater_config;
  std::optional<std::vector<StickerData>> sticker_config;

  static void fields(auto& self, auto&& field) {
    field("is_double", self.is_double);
    field("gender", self.gender);
    field("create_date", self.create_date);
    field("character_rot", self.character_rot);
    field("character_pos", self.character_pos);
    field("character_sca", self.character_sca);
    field("character_bg", self.character_bg);
    field("character_bg_url", self.character_bg_url);
    field("charater_config", self.charater_config);
    field("sticker_config", self.sticker_config);
  }
};

}  // namespace Zandory::PhotoBooth
