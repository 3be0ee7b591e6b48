#include <fstream>

#include "assets/network_service.h"
#include "platform/net/http.h"
#include "support/catalogue_lists.h"
#include "support/editor_test.h"
#include "support/engine_test.h"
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
  ASSERT_TRUE(until([&] {
    return std::ranges::count(server.requests(), parts, &ScriptedServer::Request::path) == 2 && is_shown("Offline");
  }));

  const double growth = status_bytes("VmHWM") - before;
  RecordProperty("reply_mb", std::to_string(size / 1e6));
  RecordProperty("peak_growth_mb", std::to_string(growth / 1e6));
  EXPECT_EQ(shown("haircut").child_count(), 0);
  EXPECT_EQ(std::ranges::count(server.requests(), parts, &ScriptedServer::Request::path), 2);
#ifndef __SANITIZE_ADDRESS__  // whose shadow and quarantine are no measure of the engine
  EXPECT_LE(growth, 3 * size);
#endif
}

/// A catalogue list of `items` items whose icon URLs make the whole reply `size` bytes long.
std::string reply_of_size(std::size_t size, std::size_t items) {
  const std::string head = R"({"code":200,"data":{"info":[)", tail = "]}}";
  const std::string item = R"({"res_name":"i0000","download_url_all":"","icon_url":""},)";
  const std::size_t url = (size - head.size() - tail.size() + 1) / items - item.size();
  std::string body = head;
  for (std::size_t i = 0; i < items; ++i) {
    body += fmt::format(R"({{"res_name":"i{:04}","download_url_all":"","icon_url":"{}"}},)", i,
                        std::string(url + (i == 0 ? (size - head.size() - tail.size() + 1) % items : 0), 'u'));
  }
  body.back() = ']';
  return body + "}}";
}

struct LargestReply : EngineTest, testing::WithParamInterface<std::size_t> {
  LargestReply() { ZandoryInterface::configure("key", "", server.url()); }
  ScriptedServer server;
};

/// The whole of a reply's way, from the socket to the data in the hands of the caller, who keeps it as a page does.
TEST_P(LargestReply, CostsAtMostThreeTimesItsSize) {
  const std::string body = reply_of_size(ZandoryInterface::largest_reply, GetParam());
  ASSERT_EQ(body.size(), ZandoryInterface::largest_reply);
  server.serve("list", body);
  const double size = static_cast<double>(body.size());

  std::optional<JsonValue> kept;
  std::string failure;
  const double before = status_bytes("VmRSS");
  forget_peak();
  NetworkService::PostHttpRequest(
      "list", {}, {this, [&](const ResultMap& result) { kept = result.at(ZandoryInterface::REQUESTRS); }},
      {this, [&](const TextMap& fail) { failure = fail.at(ZandoryInterface::ERRORMESSAGE); }});
  ASSERT_TRUE(until([&] { return kept || !failure.empty(); }));
  ASSERT_TRUE(kept) << failure;
  EXPECT_EQ(kept->at("info").size(), GetParam());
  frames(2);  // The client lets go of the body.

  const double growth = status_bytes("VmHWM") - before;
  RecordProperty("reply_mb", std::to_string(size / 1e6));
  RecordProperty("peak_growth_mb", std::to_string(growth / 1e6));
  std::cout << fmt::format("A reply of {:.1f} MB in {} items: peak growth {:.1f} MB, {:.2f} times its size\n",
                           size / 1e6, GetParam(), growth / 1e6, growth / size);
#ifndef __SANITIZE_ADDRESS__
  EXPECT_LE(growth, 3 * size);
#endif

  server.serve("list", body + " ");
  kept.reset();
  NetworkService::PostHttpRequest(
      "list", {}, {this, [&](const ResultMap& result) { kept = result.at(ZandoryInterface::REQUESTRS); }},
      {this, [&](const TextMap& fail) { failure = fail.at(ZandoryInterface::ERRORMESSAGE); }});
  ASSERT_TRUE(until([&] { return kept || failure.starts_with("the reply is longer"); }));
  EXPECT_FALSE(kept) << "a byte more is too long";
}

// Texts as long as they may be; and as many items as a page takes.
INSTANTIATE_TEST_SUITE_P(, LargestReply, testing::Values<std::size_t>(257, 1'999),
                         [](const auto& info) { return fmt::format("In{}Items", info.param); });

}  // namespace
}  // namespace Zandory
