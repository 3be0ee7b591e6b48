/*
 * Turns the rings of the loading spinner and connects the greeting overlay's close button to its
 * callback.
 */
#include "scenes/greet/greet_views.h"

#include "framework/extensions.h"
#include "platform/animation/tween.h"

namespace Zandory {

using OrvelExtensions::FindComponent;

namespace {

Routine spin(Ref<Object> ring, float degrees_a_second) {
  // Each tween lasts a second and the next starts again from 0, so only whole turns join smoothly:
  // 360 ends where it began, while 90 would jump back.
  const auto turn = [=](float progress) { ring->transform.set_local_euler({0, 0, degrees_a_second * progress}); };
  while (ring) co_await tween(1, Ease::linear, turn);
}

}  // namespace

void LoadingView::awake() {
  _rfInner = FindComponent<Object>(object(), "Bg/ImgInner");
  _rfOut = FindComponent<Object>(object(), "Bg/ImgOut");
}

void LoadingView::on_enable() {
  run(spin(_rfInner, -360));
  run(spin(_rfOut, 360));
}

void FriendGreet::FriendGreetView::InitView() {
  _BgGreetCountGo = FindComponent<Object>(object(), "TopView/Border");
  _txtGreetCount = FindComponent<Label>(object(), "TopView/Border/TxtGreetCount");
  _btnClose = FindComponent<Button>(object(), "TopView/BtnClose");
  _noMoreGreetGo = FindComponent<Object>(object(), "NoGreetView");
  if (!_btnClose) return;
  // Disconnecting first keeps a second InitView from making one click count twice. The callback is
  // read at the click, so it may be set after this.
  _btnClose->clicked.disconnect(this);
  _btnClose->clicked.connect(this, [this] { handleCloseCallBack(); });
}

void FriendGreet::FriendGreetView::SetNoMoreGreetActive(bool active) {
  if (_noMoreGreetGo) _noMoreGreetGo->set_active(active);
}

}  // namespace Zandory
