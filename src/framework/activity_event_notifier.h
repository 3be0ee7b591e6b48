#pragma once

#include "platform/core/component.h"

namespace Zandory::CommonUtils {

/// Turns its own enabling and disabling into signals, for scene data to wire.
class AcitivityEventNotifier final : public Component {
 public:
  using OnActivityUpdate = Signal<bool>;

  Signal<> onEnable;
  Signal<> onDisable;
  OnActivityUpdate onActivityUpdate;

 private:
  void on_enable() override {
    onEnable.raise();
    onActivityUpdate.raise(true);
  }

  void on_disable() override {
    onDisable.raise();
    onActivityUpdate.raise(false);
  }
};

}  // namespace Zandory::CommonUtils
