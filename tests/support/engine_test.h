#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "phone/bridge.h"
#include "phone/graphics.h"
#include "platform/core/object.h"
#include "platform/runtime.h"

namespace Zandory {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// What every fixture has: a folder of its own, the log, and the right to own callbacks (`{this, [&] { ... }}`).
class TestBase : public testing::Test, public Tracked {
 protected:
  TestBase();
  ~TestBase() override;

  /// A path inside the test's folder.
  std::string path(std::string_view relative) const { return folder / relative; }
  /// Writes a file inside the test's folder, and gives its path.
  std::string write(std::string_view relative, std::string_view content) const;
  /// The content of a file inside the test's folder; "" when there is none.
  std::string read(std::string_view relative) const;
  /// The names in a folder inside the test's folder, sorted; none when it is missing.
  std::vector<std::string> listing(std::string_view relative) const;

  /// Whether some line of the log contains `part`.
  testing::AssertionResult logged(std::string_view part) const;
  void record(Severity severity, std::string_view line);

  const std::filesystem::path folder;
  std::vector<std::string> log;
  std::vector<std::string> faults;
};

/// Each call as `function(arguments)`, from the `first` on.
std::vector<std::string> described(const std::vector<Host::Call>& calls, std::size_t first = 0);

/// A running platform with an empty scene and a host that records. It has no GL context, so nothing is drawn.
class EngineTest : public TestBase {
 protected:
  EngineTest();
  ~EngineTest() override;

  /// Stops the platform and starts it again on the same folders.
  void restart();
  /// Of 1/60 s each.
  void frames(int count = 1);

  /// Runs frames until `done` holds, for what only the network can bring; false after ten real seconds. No engine time
  /// passes in them, so a slow machine cannot set off a time-out.
  [[nodiscard]] bool until(const std::function<bool()>& done);

  /// The calls that the host has had since this was last asked.
  std::vector<std::string> new_calls() { return described(host.calls, std::exchange(seen_, host.calls.size())); }

  /// A `T` on a new object.
  template <class T>
  T& spawn(std::string name = "Object") {
    return Object::create(std::move(name)).add<T>();
  }

  Host::Bridge host;
  std::optional<Runtime> runtime;

 private:
  std::size_t seen_ = 0;
};

/// The same with a GL context and a small screen, so that every frame is drawn.
class GraphicsTest : public EngineTest {
 protected:
  GraphicsTest();
  ~GraphicsTest() override { runtime.reset(); }

  Host::HeadlessContext context;
  Host::Screen screen{192, 256};
};

/// A component without behaviour, to run routines on.
struct Plain : Component {};

}  // namespace Zandory
