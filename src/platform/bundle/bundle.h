#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/asset.h"
#include "platform/core/routine.h"
#include "platform/storage/files.h"

namespace Zandory {

/// The named assets of one file; docs/bundles.md describes the format. All of it is checked when it is opened.
class Bundle {
 public:
  /// Null, with a fault in the log that says why, when the file cannot be read or is not a sound bundle.
  static std::shared_ptr<Bundle> open(const std::string& path);

  /// The same, reading in the next frame and checking in the one after. `result` is a local of the awaiting routine.
  static Routine open_across_frames(std::string path, std::shared_ptr<Bundle>* result);

  /// Throws when the bytes are not a sound bundle. `name` is for the template of a file without a table.
  static std::shared_ptr<Bundle> parse(ByteView bytes, const std::string& name);

  /// Unloads every bundle that is open, whoever holds it.
  static void unload_all();

  /// The first asset of that name that is a `T` (a `Template`, `Texture`, `Clip`, record, or any `Asset`), or null.
  template <class T>
  std::shared_ptr<T> load(std::string_view name) const {
    for (const std::shared_ptr<Asset>& asset : assets_) {
      if (auto match = asset->name == name ? asset_cast<T>(asset) : nullptr) return match;
    }
    return nullptr;
  }

  /// In the order of the file's table.
  const std::vector<std::shared_ptr<Asset>>& assets() const { return assets_; }

  /// Lets go of the assets. Those that something else holds, such as a mesh that is being shown, stay valid.
  void unload();
  bool loaded() const { return loaded_; }

 private:
  std::vector<std::shared_ptr<Asset>> assets_;
  bool loaded_ = true;
};

}  // namespace Zandory
