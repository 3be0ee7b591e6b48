/*
 * Places the child panels from left to right, starts a new row when the next one does not fit, and
 * then sets its own height.
 */
#include "editor/thumbnails/mixed_layout_group.h"

#include "platform/ui/canvas.h"

namespace Zandory::UI {

void MixedLayoutGroup::awake() {
  const Ref<Canvas> canvas = object().first_above<Canvas>();
  if (canvas && canvas->reference_size) gridWidth = canvas->reference_size->x;
}

void MixedLayoutGroup::UpdateLayout() {
  Vec2 cursor(padding.left, -padding.top);
  Ref<Panel> last;
  for (const Ref<Object>& child : object().children()) {
    const Ref<Panel> panel = child->get<Panel>();
    if (!panel || child->doomed()) continue;
    const float width = panel->size.x > 0 ? panel->size.x : gridWidth;
    // With a gridWidth of 100, no padding and a spacing of 10, two panels 60 wide take two rows:
    // after the first, 30 is left.
    if (width > gridWidth - cursor.x) cursor = {padding.left, cursor.y - (last ? last->size.y : 0) - spacing.y};
    panel->position = cursor;
    cursor.x += width + spacing.x;
    last = panel;
  }
  object().get<Panel>()->size.y = last ? std::abs(last->position.y) + last->size.y + padding.bottom : 0;
}

}  // namespace Zandory::UI
