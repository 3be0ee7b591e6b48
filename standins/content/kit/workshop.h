// Where the groups of content say what they make. Planning is quick; the jobs then run side by side.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

#include "kit/skeleton.h"

namespace Content {

using Path = std::filesystem::path;

// The part codes of an avatar description.
enum class Feature {
  skinColor = 101,
  hair,
  head,
  eyebrow,
  eyeshape,
  eyelid,
  eyeball,
  beard,
  mouth,
  glass,
  earrings,
  freckle,
  headTattoo,
  hairColor,
  eyeShadow = 201,
  eyelash,
  eyeliner,
  blusher,
  suit = 301,
  top,
  bottom,
  socks,
  shoe,
  headWear,
  bodyTattoo,
};

// An entry of items/index.json.
struct Item {
  std::string name;
  std::optional<Sex> sex;  // none: for both
  Feature feature;
  std::string part;  // its page in the catalogue ("haircut"); empty if it has none
  bool built_in = false;
  bool takes_color = false;
};

class Workshop {
 public:
  // Makes the file, or the folder, at this path. It runs on any thread, after planning: capture by value.
  using Job = std::function<void(const Path&)>;

  explicit Workshop(const Path& folder) : folder_(std::filesystem::absolute(folder).lexically_normal()) {}
  const Path& folder() const { return folder_; }

  // Plans the file at a path below the content folder.
  void add(const Path& path, Job job);
  // Plans items/NAME and lists it in the index. Use add() for the files that only go with an item, such as "bs_" ones.
  void add_item(const Item& item, Job job);

  // Lets a group plan. The items of one that is not wanted are only listed.
  void plan(void (*group)(Workshop&), bool wanted);
  // Runs the jobs and writes the index; throws if one of them failed.
  void run();

 private:
  Path folder_;
  std::vector<std::pair<Path, Job>> jobs_;
  std::vector<Item> items_;
};

// Writes a file, and the folders it needs. A reader never sees half of it.
void write_file(const Path& path, std::string_view bytes);

}  // namespace Content
