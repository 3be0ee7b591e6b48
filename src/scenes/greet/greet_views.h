#pragma once

#include "platform/ui/controls.h"

namespace Zandory {

/// A spinner of two rings, "Bg/ImgInner" and "Bg/ImgOut", which turn against each other while it is active.
class LoadingView final : public Component {
 public:
  void SetActive(bool active) { object().set_active(active); }
  void DestroySelf() { object().destroy(); }

 private:
  void awake() override;
  void on_enable() override;
  void on_disable() override { stop_routines(); }

  Ref<Object> _rfInner, _rfOut;
};

}  // namespace Zandory

namespace Zandory::FriendGreet {

/// What lies over the greeting scene: the close button, and the notice that no greeting is left.
class FriendGreetView final : public Component {
 public:
  Callback<> handleCloseCallBack;

  /// Finds its parts and listens to the button.
  void InitView();
  void SetNoMoreGreetActive(bool active);

  // The count of greetings has a place in the view, but is never shown.
  void UpdateGreetCount(int /*count*/) {}
  void SetBgGreetCountActive(bool /*active*/) {}

 private:
  Ref<Object> _BgGreetCountGo;
  Ref<Label> _txtGreetCount;
  Ref<Button> _btnClose;
  Ref<Object> _noMoreGreetGo;
};

}  // namespace Zandory::FriendGreet
