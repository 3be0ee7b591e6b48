#pragma once

#include <map>
#include <optional>
#include <string>

#include "avatar/records.h"

namespace Zandory {

namespace FilmDefine {
inline constexpr char FilmConfigFileName[] = "Character_match";
}

/// The roles of a film, and the avatars that play them. A file that is missing or cannot be read is logged and changes
/// nothing.
class FilmConfig {
 public:
  struct FilmCharacterConfig {
    std::string default_aim;
    std::string default_sex;
    std::string configure_json;

    static void fields(auto& self, auto&& field) {
      field("default_aim", self.default_aim);
      field("default_sex", self.default_sex);
      field("configure_json", self.configure_json);
    }
  };

  struct CharacterInfoConfig {
    std::optional<Characters::CharacterData> female;
    std::optional<Characters::CharacterData> male;

    static void fields(auto& self, auto&& field) {
      field("female", self.female);
      field("male", self.male);
    }
  };

  struct FriendSelectConfig {
    std::string r;
    std::string p;

    static void fields(auto& self, auto&& field) {
      field("r", self.r);
      field("p", self.p);
    }
  };

  using Roles = std::map<std::string, FilmCharacterConfig>;

  /// Replaces the roles with those of the file.
  void LoadFilmCharacterConfig(const std::string& jsonPath);
  int FilmRoleCount() const { return static_cast<int>(_filmCharacterConfigDic.size()); }
  const Roles& GetFilmCharacterConfig() const { return _filmCharacterConfigDic; }
  /// Null when there is no such role.
  const FilmCharacterConfig* GetFilmCharacterConfig(const std::string& key) const;

  /// Gives what it has added, or null. Throws `std::invalid_argument` when the index is taken.
  const CharacterInfoConfig* AddCharacterInfoConfig(int charaIndex, const std::string& jsonPath);
  const CharacterInfoConfig* GetCharacterInfoConfig(int charaIndex) const;

 private:
  Roles _filmCharacterConfigDic;
  std::map<int, CharacterInfoConfig> _characterInfoConfigDic;
};

}  // namespace Zandory
