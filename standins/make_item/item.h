// An item made from a model: one skinned mesh that follows one joint of the avatar.
#pragma once

#include <string>

#include "kit/bundle.h"
#include "platform/storage/files.h"

namespace Content {

struct Placing {
  std::string joint;
  vec3 joint_position{};
  /// The model's longest side, in metres, once placed.
  float size = 1;
  /// Where the middle of the model's underside goes.
  vec3 bottom{};
  /// About the vertical, in degrees.
  float turn = 0;
  std::string shader = "Zandory/Gloss";
  /// Whether the vertex colours keep their alpha, so that the avatar's colour for the part tints the item.
  bool tinted = false;
};

struct Item {
  Bundle bundle;
  std::size_t vertices = 0;
  std::size_t parts = 0;
  float scale = 1;
};

/// Throws `Zandory::BundleError` for a model that cannot be made into an item.
Item make_item(Zandory::ByteView glb, const std::string& name, const Placing& placing);

}  // namespace Content
