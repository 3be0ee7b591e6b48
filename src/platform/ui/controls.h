#pragma once

#include <string>

#include "platform/ui/graphic.h"
#include "platform/ui/touchable.h"

namespace Zandory {

/// Dips a little while it is held.
class Button : public Touchable {
 protected:
  void awake() override;
  void on_disable() override { dip(false); }

 private:
  void dip(bool down);

  bool dipped_ = false;
};

class ToggleGroup;

/// A button that is on or off.
class Toggle final : public Button {
 public:
  /// Shown while it is on.
  Ref<Object> mark;
  Ref<ToggleGroup> group;
  /// Also when code switches it, but only if that changes it.
  Signal<bool> changed;

  bool on() const { return on_; }
  /// Switching on first switches the others of its group off.
  void set_on(bool on);

 private:
  void awake() override;

  bool on_ = false;
};

/// Keeps at most one of the toggles that name it on.
class ToggleGroup final : public Component {
 public:
  /// Whether a tap on the one that is on switches it off.
  bool allows_none = false;

  /// The one that is on, if any.
  Ref<Toggle> selected() const { return selected_ && selected_->on() ? selected_ : nullptr; }

 private:
  friend class Toggle;

  Ref<Toggle> selected_;
};

/// One line that the keyboard edits, from a tap on it until Enter or a touch elsewhere.
class TextInput final : public Touchable {
 public:
  /// Shows and holds the text.
  Ref<Label> label;
  Signal<const std::string&> submitted;

 private:
  void awake() override;
  void update() override;
  void on_disable() override;
  void edit(bool editing);

  bool editing_ = false;
};

}  // namespace Zandory
