#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/ui/painter.h"
#include "platform/ui/panel.h"

namespace Zandory {

/// Something seen in its object's rectangle while it is active.
class Graphic : public Component {
 public:
  Color color = white;
  /// Whether a touch stops here. One that is quite transparent still can.
  bool takes_touches = false;

  /// Throws when the object has none.
  Panel& panel() const { return *object().get<Panel>(); }

  virtual void paint(Painter& painter, const Rect& rect) = 0;
  /// Whether a touch at that point, in the space of its rectangle, is on it.
  virtual bool covers(const Rect& rect, Vec2 point) const { return rect.contains(point); }
};

/// A tinted texture, or without one a plain colour.
class Picture final : public Graphic {
 public:
  enum class Fill { horizontal, radial, always_whole };

  std::shared_ptr<Texture> texture;
  /// The part of the texture that is shown; a negative size flips it.
  Rect uv{0, 0, 1, 1};
  /// Shrinks it to the texture's proportions, in the middle of the rectangle.
  bool keeps_aspect = false;
  /// Held to half the shorter side, so a large one makes a pill or a disc.
  float corner_radius = 0;
  /// Shades from `color` at the top to this.
  std::optional<Color> color_below;

  /// The share that shows: from the left, or clockwise from the top of the ellipse that fits the rectangle.
  float fill = 1;
  Fill fill_from = Fill::horizontal;

  /// Touches pass through where the texture's alpha is lower.
  float touch_alpha = 0;

  void paint(Painter& painter, const Rect& rect) override;
  bool covers(const Rect& rect, Vec2 point) const override;

 private:
  Rect shown_in(const Rect& whole) const;
};

/// Text in the packaged font, with Chinese from a second one. Lines break at "\n" and, to fit, at blanks.
class Label final : public Graphic {
 public:
  std::string text;
  /// In canvas units.
  float font_size = 28;
  /// Where the text sits in the rectangle: (0, 1) is the top left.
  Vec2 alignment{0.5f};

  void paint(Painter& painter, const Rect& rect) override;
};

}  // namespace Zandory
