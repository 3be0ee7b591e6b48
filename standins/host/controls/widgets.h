#pragma once

#include <imgui.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "phone/bridge.h"

// Widgets that the controls of several scenes share.
namespace Zandory::Host {

/// A drop-down list of files by name; gives the one that the user has just picked. Until the user picks one it shows
/// `current`, the name of what is in use already.
std::optional<std::filesystem::path> pick_file(const char* label, const std::vector<std::filesystem::path>& files,
                                               const std::string& current = "");

/// A box that switches a query's answer between two values, and says whether it has just done so.
bool answer_checkbox(const char* label, Bridge& bridge, const std::string& function, const Value& off, const Value& on);

/// Shows a PNG that the engine has written.
class Preview {
 public:
  Preview() = default;
  Preview(const Preview&) = delete;
  ~Preview();

  /// A file that is no PNG leaves nothing to show.
  void load(const std::string& path);
  void clear() { path_.clear(); }
  void draw() const;

 private:
  std::string path_;
  unsigned texture_ = 0;
  float aspect_ = 1;
};

}  // namespace Zandory::Host
