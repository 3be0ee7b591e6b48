#pragma once

#include "platform/core/component.h"

namespace Zandory {

/// When it starts, takes the server's address from the host and asks whether the catalogue has changed. The answer is
/// stored under `ZandoryInterface::ISCHANGE`.
class VersionCheck final : public Component {
 private:
  void start() override;
};

/// Watches the device's reachability: 0 is none, 1 a local network and 2 mobile data.
class NetWorkCheck final : public Component {
 public:
  using NetWorkCheckDelegate = Signal<int>;

  /// Raised in the first frame, and in every frame that finds a change.
  static NetWorkCheckDelegate& netWorkCheckDelegate();
  /// Reports 0 without recording it, so no change back follows.
  static void HandleErrorLikeNoNet() { netWorkCheckDelegate().raise(0); }

  /// Records and reports `Network`.
  void HandleNewChange();

  int Network = 0;

 private:
  void update() override;

  int lastNetWorkStatus = -1;
};

}  // namespace Zandory
