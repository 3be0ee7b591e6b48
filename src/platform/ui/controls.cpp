/*
 * Turns touch signals into the behaviour of buttons, toggles and a text field. Each `awake`
 * connects the handlers; from then on the signals drive the state, and `update` polls the keyboard
 * only while a field is being edited.
 */
#include "platform/ui/controls.h"

namespace Zandory {
namespace {

constexpr float dipped_scale = 0.94f;
constexpr int backspace_key = 8;
constexpr int enter_key = 13;

}  // namespace

void Button::awake() {
  pressed.connect(this, [this](Vec2) { dip(true); });
  released.connect(this, [this](Vec2) { dip(false); });
}

void Button::dip(bool down) {
  if (std::exchange(dipped_, down) == down) return;
  // About its middle, wherever its pivot is.
  const Ref<Panel> panel = object().get<Panel>();
  const Vec3 middle(panel ? (0.5f - panel->pivot) * panel->size : Vec2(0), 0);
  const Vec3 before = transform().local_scale;
  // Multiplying and dividing, rather than storing the old scale, keeps a scale change made
  // meanwhile.
  transform().local_scale *= down ? dipped_scale : 1 / dipped_scale;
  // With pivot 0 and size 100 the middle is 50, so shrinking from 1 to 0.94 shifts by 3.
  transform().local_position += transform().local_rotation * (middle * (before - transform().local_scale));
}

void Toggle::awake() {
  Button::awake();
  // In a group that needs a choice, tapping the toggle that is on leaves it on.
  clicked.connect(this, [this] { set_on(!on_ || (group && !group->allows_none)); });
  if (mark) mark->set_active(on_);
}

void Toggle::set_on(bool on) {
  const bool was_on = std::exchange(on_, on);
  if (on && group) {
    const Ref<Toggle> previous = std::exchange(group->selected_, this);
    // The previous toggle raises its `changed` before this one does.
    if (previous && previous.get() != this) previous->set_on(false);
  }
  if (was_on == on) return;
  if (mark) mark->set_active(on);
  changed.raise(on);
}

void TextInput::awake() {
  clicked.connect(this, [this] { edit(true); });
}

void TextInput::on_disable() {
  // Unguarded, an idle field would end the typing of another.
  if (editing_) edit(false);
}

void TextInput::edit(bool editing) {
  editing_ = editing;
  input().typing = editing;
}

void TextInput::update() {
  if (!editing_) return;
  std::string& text = label->text;
  for (int key = ' '; key <= '~'; ++key) {
    if (input().key_pressed(key)) text += static_cast<char>(key);
  }
  if (input().key_pressed(backspace_key) && !text.empty()) text.pop_back();
  if (!input().key_pressed(enter_key) && !input().pointer().pressed) return;
  edit(false);
  submitted.raise(text);
}

}  // namespace Zandory
