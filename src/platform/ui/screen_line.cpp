/*
 * Builds an overlay canvas with one label and a component that refits the label to the screen in
 * every update. That component goes on last, because it looks up the label and changes the label's
 * panel.
 */
#include "platform/ui/screen_line.h"

#include <limits>

#include "platform/device/device.h"
#include "platform/ui/canvas.h"

namespace Zandory {
namespace {

/// Follows the size of the screen.
class LineLayout final : public Component {
 public:
  LineLayout(int line, float left) : line_(line), left_(left) {}

 private:
  // Gives the label its size before the first update.
  void awake() override { update(); }

  void update() override {
    const auto [width, height] = device().screen;
    const int line_height = height / 50;
    Label& label = *object().get<Label>();
    label.font_size = static_cast<float>(line_height);
    label.panel().position = Vec2(left_ * width, -line_ * line_height);
    label.panel().size = Vec2(width, line_height);
  }

  int line_;
  float left_;
};

}  // namespace

Label& add_screen_line(Object& parent, int line, float left) {
  Object& overlay = parent.create_child("Screen line");
  overlay.add<Canvas>().order = std::numeric_limits<int>::max();
  Object& text = overlay.create_child("Text");
  text.add<Panel>(Placement::at({0, 1}, {}, {}));
  Label& label = text.add<Label>();
  label.color = {0, 1, 0, 1};
  label.alignment = {0, 1};
  text.add<LineLayout>(line, left);
  return label;
}

}  // namespace Zandory
