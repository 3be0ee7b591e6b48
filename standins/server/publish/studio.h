#pragma once

#include "platform/render/image.h"

namespace Zandory {

/// A square view of what stands at the origin, facing +z.
struct Shot {
  Vec3 centre;
  /// Half the side of the view.
  float reach = 1;
  /// Degrees from straight in front.
  float yaw = 0;
  /// Shows exactly this view, in a disc. Otherwise the view closes in until what it holds fills the icon.
  bool close_up = false;
};

Image take_icon(const Shot& shot);

/// A picture scaled down to the size of an icon, keeping its shape.
Image as_icon(const Image& picture);

}  // namespace Zandory
