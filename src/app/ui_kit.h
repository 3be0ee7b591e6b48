#pragma once

#include <string>

#include "app/icons.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls.h"
#include "platform/ui/scroll_view.h"

// What the scenes' UIs are made of. Sizes are for a canvas 1080 units wide. Each function makes a named child of
// `parent`.
namespace Zandory {

namespace Theme {
inline constexpr Color ink{0.23f, 0.20f, 0.33f, 1};
inline constexpr Color muted{0.56f, 0.54f, 0.65f, 1};
inline constexpr Color accent{1, 0.42f, 0.53f, 1};
inline constexpr Color card{0.955f, 0.95f, 0.98f, 1};
inline constexpr Color shade{0.12f, 0.10f, 0.20f, 0.5f};
inline constexpr Color sky{0.80f, 0.86f, 1, 1};
inline constexpr Color blush{1, 0.90f, 0.91f, 1};
}  // namespace Theme

/// A radius that makes any picture a pill or a disc.
inline constexpr float fully_round = 10000;

/// An overlay designed for 1080 by 1920 that keeps its width.
Canvas& add_canvas(Object& object);

Panel& add_panel(Object& parent, std::string name, const Placement& place);
Picture& add_picture(Object& parent, std::string name, const Placement& place, Color color, float corner_radius = 0);
Picture& add_icon(Object& parent, std::string name, const Placement& place, Glyph glyph, Color color);
Label& add_label(Object& parent, std::string name, const Placement& place, std::string text, float size,
                 Color color = Theme::ink);

/// A disc with a glyph.
Button& add_round_button(Object& parent, std::string name, const Placement& place, Glyph glyph, Color disc = white,
                         Color line = Theme::ink);
/// A disc with a glyph that, while it is on, is lit and shows `lit` in its place.
Toggle& add_round_toggle(Object& parent, std::string name, const Placement& place, Glyph glyph, Glyph lit);
/// A pill with a caption, in its child "Caption".
Button& add_pill_button(Object& parent, std::string name, const Placement& place, std::string caption,
                        Color pill = Theme::accent, Color text = white);
/// A pill that is lit while it is on.
Toggle& add_pill_toggle(Object& parent, std::string name, const Placement& place, const std::string& caption);

/// An arc that turns for as long as it is active.
Picture& add_spinner(Object& parent, std::string name, const Placement& place, Color color = Theme::accent);

/// A scroll view that takes touches all over, still without content.
ScrollView& add_scroll_view(Object& parent, std::string name, const Placement& place, bool horizontal = false);

/// Makes a picture into a button or a toggle.
template <class Control>
Control& as_control(Picture& picture) {
  picture.takes_touches = true;
  return picture.object().add<Control>();
}

}  // namespace Zandory
