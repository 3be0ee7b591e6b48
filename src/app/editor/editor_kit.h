#pragma once

#include "app/ui_kit.h"
#include "assets/asset_type.h"
#include "platform/core/template.h"

// The templates and furniture of the editor's scenes.
namespace Zandory {

/// Between the edge of the screen and what is on it.
inline constexpr float page_margin = 48;
inline constexpr float tile_side = 228;
inline constexpr float tile_gap = 24;

/// A tile with an item's icon, its download and lock badges and the widgets behind them.
std::shared_ptr<Template> feature_item_template();
std::shared_ptr<Template> suit_item_template();
/// A row of its own with a rule, a small icon and a title.
std::shared_ptr<Template> heading_template();

// Choosing one of these also shows its colour on the user's avatar at once.
std::shared_ptr<Template> part_swatch_template();
std::shared_ptr<Template> skin_swatch_template();

/// The packaged icon of a page's built-in item; null when it has none.
std::shared_ptr<Texture> built_in_icon(Sex sex, AssetType type);

/// A round picture that shades from its middle to its rim, soft at the edge and clear outside.
std::shared_ptr<Texture> disc_texture(Color middle, Color rim);

/// In the top left corner.
Button& add_back_button(Object& canvas);

/// An area that turns an avatar under the finger, once round for a little more than the screen's width.
template <class Rotater>
Rotater& add_turning_area(Object& parent, const Placement& place) {
  Picture& area = add_picture(parent, "Turning area", place, transparent);
  auto& rotater = as_control<Rotater>(area);
  rotater.rotateSpeed = 0.3f / area.panel().canvas()->scale();
  return rotater;
}

/// An anchor for a figure that faces the camera while the anchor has no rotation of its own.
Object& add_figure_anchor(std::string name, Vec3 position);

}  // namespace Zandory
