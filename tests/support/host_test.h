#pragma once

#include "phone/phone.h"
#include "support/engine_test.h"

namespace Zandory {

/// The whole engine, driven through its C API by the reference host. It is linked statically, so a test may also look
/// at its objects.
class HostTest : public TestBase {
 protected:
  HostTest();

  /// Makes the phone from `options` and starts the engine, in place of one that is running.
  void start();

  /// Asks for a scene and waits for that report.
  [[nodiscard]] testing::AssertionResult open(const std::string& scene,
                                              const std::string& report = "_orvelShowCurrentSceneSuccess");

  /// The calls that the host has had since this was last asked.
  std::vector<std::string> new_calls();

  /// Half the default screen, since most tests spend their time drawing.
  Host::Options options;
  Host::HeadlessContext context;
  std::optional<Host::Phone> phone;

 private:
  std::size_t seen_ = 0;
};

}  // namespace Zandory
