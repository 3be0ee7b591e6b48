/*
 * Moves a panel under a drag, lets it glide on afterwards, and lays out children in rows and
 * grids. The pointer signals move the content at once and note how far it went; `update` turns
 * that into a speed while the finger is down and spends the speed after it lifts. Both ways go
 * through `scroll_by`, which holds the content within its range.
 */
#include "platform/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "platform/core/clock.h"

namespace Zandory {
namespace {

/// The share of its speed that a glide has left after a second.
constexpr float glide_kept = 0.08f;
// Decay by a factor alone would not bring the speed to 0, so a glide slower than this is stopped.
constexpr float slowest_glide = 5;

std::vector<Ref<Panel>> active_panels_in(const Object& parent) {
  std::vector<Ref<Panel>> panels;
  for (const Ref<Object>& child : parent.children()) {
    // Children passed over here leave no gap in a row or grid.
    if (child->active() && !child->doomed() && child->get<Panel>()) panels.push_back(child->get<Panel>());
  }
  return panels;
}

}  // namespace

void ScrollView::awake() {
  object().get<Panel>()->clips = true;
  pressed.connect(this, [this](Vec2 pixel) {
    held_ = true;
    finger_ = along(pixel);
    speed_ = 0;
  });
  dragged.connect(this, [this](Vec2 pixel) {
    moved_this_frame_ = along(pixel) - std::exchange(finger_, along(pixel));
    scroll_by(moved_this_frame_);
  });
  released.connect(this, [this](Vec2) { held_ = false; });
}

void ScrollView::update() {
  const float seconds = engine_clock().delta();
  // Resetting it makes a frame without a drag count as no movement. A finger that rests before it
  // lifts thus halves the speed in each such frame, and the content hardly glides.
  const float moved = std::exchange(moved_this_frame_, 0);
  if (held_) {
    if (seconds > 0) speed_ = std::lerp(speed_, moved / seconds, 0.5f);
    return;
  }
  // The power of the frame time makes the slowing independent of the frame rate: two half seconds
  // keep 0.283 each, together 0.08.
  speed_ *= std::pow(glide_kept, seconds);
  if (std::abs(speed_) < slowest_glide || input().pointer().pressed) speed_ = 0;
  scroll_by(speed_ * seconds);  // Also when it stands still: the content may have shrunk.
}

void ScrollView::scroll_by(float distance) {
  if (!content) return;
  const Vec2 overflow = glm::max(content->rect().size() - Panel::frame_of(object()).rect.size(), 0.0f);
  float& position = horizontal ? content->position.x : content->position.y;
  const float wanted = position + distance;
  // Content hangs from the top left with y up, so it scrolls left into negative x but up into
  // positive y. Content 300 high in a view of 100 ranges from 0 to 200; content that fits stays at
  // 0.
  position = horizontal ? std::clamp(wanted, -overflow.x, 0.0f) : std::clamp(wanted, 0.0f, overflow.y);
  if (position != wanted) speed_ = 0;
}

float ScrollView::along(Vec2 pixel) const { return object().get<Panel>()->from_screen(pixel)[horizontal ? 0 : 1]; }

void RowLayout::arrange() {
  float x = padding;
  for (const Ref<Panel>& panel : active_panels_in(object())) {
    static_cast<Placement&>(*panel) = {{0, 0.5f}, {0, 0.5f}, Vec2(0.5f), {x + panel->size.x / 2, 0}, panel->size};
    x += panel->size.x + spacing;
  }
  // Padding 10, spacing 5 and two panels of 50 bring x to 120, and the width to 120 - 5 + 10 =
  // 125. The `max` covers a row without panels, which is twice the padding wide.
  if (sets_width) object().get<Panel>()->size.x = std::max(x - spacing, padding) + padding;
}

void GridLayout::arrange() {
  const Vec2 pitch = cell + spacing;
  // The last column needs no spacing after it, hence the one added: cells of 100 spaced by 10 in a
  // width of 320 give 330 / 110 = 3. At least one column keeps the division below from being by 0.
  const int columns = std::max(1, static_cast<int>((Panel::frame_of(object()).rect.width + spacing.x) / pitch.x));
  for (int index = 0; const Ref<Panel>& panel : active_panels_in(object())) {
    const int row = index / columns;
    const Vec2 middle = Vec2(index++ % columns, row) * pitch + cell / 2.0f;
    static_cast<Placement&>(*panel) = {{0, 1}, {0, 1}, Vec2(0.5f), {middle.x, -middle.y}, cell};
  }
}

}  // namespace Zandory
