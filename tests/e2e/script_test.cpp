/*
 * Drives the built `zandory-host` program from outside: each script goes into a file, the shell
 * runs the program headless on it, and the tests compare its exit status and printed scene calls
 * with what they expect. Both tests go through run(), which refills scene_calls from the output of
 * the latest run.
 */
#include <sys/wait.h>

#include <fstream>

#include "phone/content.h"
#include "platform/core/text.h"
#include "support/engine_test.h"

namespace Zandory {
namespace {

struct HostProgram : TestBase {
  /// Runs `zandory-host` itself, and gives its exit status.
  int run(std::string_view script, std::string_view arguments = "") {
    const std::string program = Host::content_folder().parent_path() / "bin/zandory-host";
    const int status = std::system(fmt::format("'{}' --headless --data '{}' --script '{}' {} >'{}'", program,
                                               path("data"), write("script", script), arguments, path("output"))
                                       .c_str());
    scene_calls.clear();
    std::ifstream output(path("output"));
    for (std::string line; std::getline(output, line);) {
      if (contains(line, "Scene")) scene_calls.push_back(line);
    }
    // std::system gives a wait status, not the exit code: on Linux an exit with 2 comes back as
    // 512, from which WEXITSTATUS takes the 2.
    return WEXITSTATUS(status);
  }

  std::vector<std::string> scene_calls;
};

TEST_F(HostProgram, PrintsTheCallsOfASceneLoadOnTheirFrames) {
  EXPECT_EQ(run(R"(["frames", 19]
                   ["send", "Home", "LoadScene", "Loading"]
                   ["wait", "_loadSceneComplete"])"),
            0);
  // Other scene lines may be printed too, but each string here must equal a whole line of output,
  // frame number included.
  EXPECT_THAT(scene_calls, testing::IsSupersetOf({
                               R"({"frame": 1, "call": "_loadSceneComplete", "args": ["Home"]})",
                               R"({"frame": 13, "call": "_loadSceneAssetsComplete", "args": ["Loading"]})",
                               R"({"frame": 14, "call": "_loadSceneAssetsComplete", "args": ["Home"]})",
                               R"({"frame": 21, "call": "_loadSceneComplete", "args": ["Loading"]})",
                           }));
}

TEST_F(HostProgram, TellsAWaitThatRanOutFromBadUsage) {
  // In the first script the second wait needs a fresh call, since the one that met the first wait
  // does not count again.
  const std::pair<const char*, int> cases[] = {
      {"[\"wait\", \"_loadSceneComplete\"]\n[\"wait\", \"_loadSceneComplete\", 0.05]", 1},
      {R"(["dance"])", 2},
      {R"(["tap", 1])", 2},
      {R"(["frames", "many"])", 2},
      {"not JSON", 2}};
  for (const auto& [script, status] : cases) EXPECT_EQ(run(script), status) << script;
  EXPECT_EQ(run("", "--screen 10"), 2);
}

}  // namespace
}  // namespace Zandory
