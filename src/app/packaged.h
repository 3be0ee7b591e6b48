#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/template.h"

// The bundles of the packaged data. Each is opened when first needed and then stays, whatever the scenes do.
namespace Zandory {

/// Those of the file at that path within the packaged folder. Throws when it cannot be opened.
const std::vector<std::shared_ptr<Asset>>& packaged_assets(const std::string& file);

/// Throws when there is no such asset.
template <class T>
std::shared_ptr<T> packaged(const std::string& file, const std::string& name) {
  for (const std::shared_ptr<Asset>& asset : packaged_assets(file)) {
    if (auto match = asset->name == name ? asset_cast<T>(asset) : nullptr) return match;
  }
  throw std::runtime_error("the packaged " + file + " has no \"" + name + "\"");
}

/// Stands for the template NAME of FOLDER/NAME.glb, without opening that yet.
std::shared_ptr<Template> packaged_template(const std::string& folder, const std::string& name);

}  // namespace Zandory
