#pragma once

#include "platform/ui/panel.h"

namespace Zandory::UI {

/// Lets its children flow from the top left, row after row. They are anchored there by their own top left corners; one
/// without a width takes a whole row.
class MixedLayoutGroup final : public Component {
 public:
  struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
  };

  Vec2 spacing{0};
  Padding padding;
  /// The reference width of its canvas.
  float gridWidth = 0;

  /// Also makes its own panel as high as the rows.
  void UpdateLayout();

 private:
  void awake() override;
};

}  // namespace Zandory::UI
