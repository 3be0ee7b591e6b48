#pragma once

#include "platform/ui/touchable.h"

namespace Zandory {

/// A window onto a larger panel, which a drag moves and which glides on after it. It clips what is below it.
class ScrollView final : public Touchable {
 public:
  ScrollView() { drags = true; }

  /// A child whose top left corner, at position 0, lies on the view's.
  Ref<Panel> content;
  bool horizontal = false;

 private:
  void awake() override;
  void update() override;

  /// Moves along the view's axis, as far as the content allows.
  void scroll_by(float distance);
  float along(Vec2 pixel) const;

  bool held_ = false;
  float finger_ = 0;
  float moved_this_frame_ = 0;
  /// Units a second.
  float speed_ = 0;
};

/// Sets its active children in a row from the left, in the middle of its height.
class RowLayout final : public Component {
 public:
  float spacing = 0;
  float padding = 0;
  /// Makes the panel as wide as its row.
  bool sets_width = false;

  /// Done in every frame; call it to see the result sooner.
  void arrange();

 private:
  void update() override { arrange(); }
};

/// Sets its active children in cells from the top left, in as many columns as fit its width.
class GridLayout final : public Component {
 public:
  Vec2 cell{100};
  Vec2 spacing{0};

  void arrange();

 private:
  void update() override { arrange(); }
};

}  // namespace Zandory
