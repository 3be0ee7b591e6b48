#include "support/engine_test.h"

#include <cstdlib>
#include <fstream>
#include <thread>

#include "phone/content.h"
#include "platform/core/clock.h"
#include "platform/core/text.h"
#include "platform/device/device.h"
#include "platform/storage/files.h"
#include "platform/storage/settings.h"

namespace Zandory {
namespace {

namespace fs = std::filesystem;

fs::path new_folder() {
  std::string name = fs::temp_directory_path() / "zandory-test-XXXXXX";
  if (!mkdtemp(name.data())) throw std::runtime_error("cannot create " + name);
  return name;
}

}  // namespace

TestBase::TestBase() : folder(new_folder()) {
  setenv("SDL_AUDIODRIVER", "none", true);  // No test is to be heard, or to listen to the room.
}

TestBase::~TestBase() {
  std::error_code ignored;
  fs::remove_all(folder, ignored);
}

std::string TestBase::write(std::string_view relative, std::string_view content) const {
  fs::create_directories((folder / relative).parent_path());
  std::ofstream(path(relative), std::ios::binary) << content;
  return path(relative);
}

std::string TestBase::read(std::string_view relative) const {
  return is_file(path(relative)) ? std::string(text_of(read_file(path(relative)))) : "";
}

std::vector<std::string> TestBase::listing(std::string_view relative) const {
  std::vector<std::string> names;
  std::error_code missing;
  for (const auto& entry : fs::directory_iterator(path(relative), missing)) names.push_back(entry.path().filename());
  std::ranges::sort(names);
  return names;
}

testing::AssertionResult TestBase::logged(std::string_view part) const {
  for (const std::string& line : log) {
    if (contains(line, part)) return testing::AssertionSuccess() << "the log has: " << line;
  }
  return testing::AssertionFailure() << "the log is: " << testing::PrintToString(log);
}

void TestBase::record(Severity severity, std::string_view line) {
  log.emplace_back(line);
  if (severity == Severity::fault) faults.emplace_back(line);
}

std::vector<std::string> described(const std::vector<Host::Call>& calls, std::size_t first) {
  std::vector<std::string> lines;
  for (std::size_t i = first; i < calls.size(); ++i) lines.push_back(calls[i].to_string());
  return lines;
}

EngineTest::EngineTest() {
  host.answer("_getCurrentUserInfoFolder", path("user"));
  host.answer("_getCurrentFeatureSaveBundleFolder", path("bundles"));
  restart();
}

EngineTest::~EngineTest() { retire(); }

void EngineTest::restart() {
  runtime.emplace();
  global<EngineLog>() = {.sink = std::bind_front(&EngineTest::record, this), .verbose = true};
  engine_clock().sleeper = [](auto) { std::this_thread::yield(); };
  device().folders = {path("persistent"), Host::content_folder() / "packaged", Host::content_folder()};
  settings().open(path("persistent/settings.db"));
}

GraphicsTest::GraphicsTest() { device().screen = {screen.width, screen.height}; }

bool EngineTest::until(const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  for (; !done() && std::chrono::steady_clock::now() < deadline; std::this_thread::yield()) runtime->frame(0);
  return done();
}

void EngineTest::frames(int count) {
  for (int i = 0; i < count; ++i) {
    ++host.frame;
    runtime->frame(1.0 / 60);
  }
}

}  // namespace Zandory
