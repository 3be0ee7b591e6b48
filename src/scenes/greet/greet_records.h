#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Zandory::FriendGreet {

struct FriendGreetItem {
  /// What the host knows the greeting by.
  std::string id;
  /// A scenario's bundle. It ends in the avatar's sex; the effect's, if there is one, ends in "prop" instead.
  std::string animPath;
  /// A WAV file.
  std::string audioPath;

  static void fields(auto& self, auto&& field) {
    field("id", self.id);
    field("animPath", self.animPath);
    field("audioPath", self.audioPath);
  }
};

/// In the host's order. An entry may be null.
using FriendGreetItems = std::vector<std::optional<FriendGreetItem>>;

struct FriendGreetConfig {
  std::optional<FriendGreetItems> friendGreetItemLst;

  static void fields(auto& self, auto&& field) { field("friendGreetItemLst", self.friendGreetItemLst); }
};

}  // namespace Zandory::FriendGreet
