#include <fstream>

#include "support/catalogue_lists.h"
#include "support/editor_test.h"
#include "support/scripted_server.h"

namespace Zandory {
namespace {

/// A line of /proc/self/status, such as "VmRSS", in bytes.
double status_bytes(std::string_view name) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(name) && line[name.size()] == ':') return std::stod(line.substr(name.size() + 1)) * 1024;
  }
  return 0;
}

/// From now on, "VmHWM" is the peak since this call.
void forget_peak() { std::ofstream("/proc/self/clear_refs") << "5"; }

struct CatalogueReply : EditorTest {
  CatalogueReply() {
    options.server = server.url();
    options.verbose = false;  // The log would hold a copy of the reply.
  }

  ScriptedServer server;
  const std::string parts = ZandoryInterface::GET_BODY_LIST_INFO;
};

TEST_F(CatalogueReply, OfThreeMillionEntriesIsRefusedWithinThreeTimesItsSize) {
  server.serve(parts, ScriptedServer::reply("busy", "503 Service Unavailable"));
  ASSERT_TRUE(open_editor());
  ASSERT_TRUE(until([] { return is_shown("Offline"); }));

  ScriptedServer::Reply reply =
      ScriptedServer::reply(R"({"code":200,"data":{"info":[)" + many_entries(3'000'000) + "]}}");
  const double size = static_cast<double>(reply.bytes.size());
  server.serve(parts, std::move(reply));
  const double before = status_bytes("VmRSS");
  forget_peak();
  tap("Offline/Retry");
  ASSERT_FALSE(is_shown("Offline"));
  ASSERT_TRUE(until([] { return is_shown("Offline"); }));

  const double growth = status_bytes("VmHWM") - before;
  RecordProperty("reply_mb", std::to_string(size / 1e6));
  RecordProperty("peak_growth_mb", std::to_string(growth / 1e6));
  EXPECT_EQ(shown("haircut").child_count(), 0);
  EXPECT_EQ(std::ranges::count(server.requests(), parts, &ScriptedServer::Request::path), 2);
#ifndef __SANITIZE_ADDRESS__  // whose shadow and quarantine are no measure of the engine
  EXPECT_LE(growth, 3 * size);
#endif
}

}  // namespace
}  // namespace Zandory
