#pragma once

#include "platform/input/gestures.h"
#include "platform/ui/controls.h"
#include "shell/home_native.h"

namespace Zandory::UI {

/// Switches its object off 0.3 s after it is switched on.
class HideSelf final : public Component {
 private:
  void on_enable() override {
    after(seconds(0.3f), [this] { object().set_active(false); });
  }
  void on_disable() override { stop_routines(); }
};

/// Tells its listeners of each click on its object.
class AddClickEvent final : public Touchable {
 public:
  void AddListener(Callback<Object&> callBack) { onClick.connect(std::move(callBack)); }
  /// A listener is known by the owner of its callback.
  void RemoveListener(const Tracked& owner) { onClick.disconnect(&owner); }
  void RemoveAllListener() { onClick.disconnect_all(); }

 private:
  void awake() override {
    clicked.connect(this, [this] { onClick.raise(object()); });
  }

  Signal<Object&> onClick;
};

/// Lets touches pass through the picture on its object where its alpha is below `alp`.
class RectBtnClick final : public Component {
 public:
  float alp = 0.5f;

 private:
  void start() override { object().get<Picture>()->touch_alpha = alp; }
};

/// Shows the sharing backdrop of the app's edition.
class GetShareBgImage final : public Component {
 public:
  Ref<Picture> bgImage;
  std::shared_ptr<Texture> shareBg_Domestic;
  std::shared_ptr<Texture> shareBg_Foreign;

 private:
  void start() override {
    bgImage->texture = HomeNative::_orvelGetAppIsForeign() == "0" ? shareBg_Domestic : shareBg_Foreign;
  }
};

class UICompatibility final : public Component {
 public:
  /// On, touches that begin on the UI make no gestures.
  static void SetCompatibility(bool value) { gestures().yields_to_ui = value; }
};

}  // namespace Zandory::UI
