#pragma once

#include <memory>
#include <string>

namespace Zandory {

/// Base of what a bundle can hold. Assets are shared by count, and go when their last user does.
struct Asset {
  virtual ~Asset() = default;

  std::string name;
};

/// The asset as a `T`, or null when it is something else.
template <class T>
std::shared_ptr<T> asset_cast(const std::shared_ptr<Asset>& asset) {
  return std::dynamic_pointer_cast<T>(asset);
}

}  // namespace Zandory
