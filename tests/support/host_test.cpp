/*
 * Drives a phone through scenes for tests: `open` starts one on first use, and `new_calls` reads
 * on through the calls it has recorded, with `seen_` as the bookmark.
 */
#include "support/host_test.h"

namespace Zandory {

HostTest::HostTest() : options{.data = folder, .width = 360, .height = 640, .verbose = true} {
  options.log = [this](ZandorySeverity severity, const std::string& line) {
    record(static_cast<Severity>(severity), line);
  };
}

void HostTest::start() {
  // The bookmark counts the calls of one phone, so it goes back to zero with each new one.
  seen_ = 0;
  phone.emplace(options).start();
}

testing::AssertionResult HostTest::open(const std::string& scene, const std::string& report) {
  if (!phone) start();
  phone->send("Home", "LoadScene", scene);
  if (phone->wait(report, 20)) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "no " << report << "; the faults are " << testing::PrintToString(faults);
}

std::vector<std::string> HostTest::new_calls() {
  return described(phone->bridge.calls, std::exchange(seen_, phone->bridge.calls.size()));
}

}  // namespace Zandory
