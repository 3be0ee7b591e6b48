#include <malloc.h>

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
  const std::string item = R"({"res_name":"i00000","download_url_all":"","icon_url":""},)";
  const std::size_t url = (size - head.size() - tail.size() + 1) / items - item.size();
  std::string body = head;
  for (std::size_t i = 0; i < items; ++i) {
    body += fmt::format(R"({{"res_name":"i{:05}","download_url_all":"","icon_url":"{}"}},)", i,
                        std::string(url + (i == 0 ? (size - head.size() - tail.size() + 1) % items : 0), 'u'));
  }
  body.back() = ']';
  return body + "}}";
}

/// A list of as many copies of `element` as the entries allowed hold: two for the reply and the list, one for each
/// separator, and those inside the element.
std::string dense_reply(const std::string& element, std::size_t entries_in_element) {
  std::string body = R"({"code":200,"data":[)";
  const std::size_t count = (ZandoryInterface::most_entries - 2) / (entries_in_element + 1);
  for (std::size_t i = 0; i < count; ++i) body += element + ",";
  body.back() = ']';
  return body + "}";
}

struct Shape {
  const char* name;
  std::string (*body)();
};

void PrintTo(const Shape& shape, std::ostream* out) { *out << shape.name; }

/// A header and a list, and four entries for each item.
constexpr std::size_t items_allowed = (ZandoryInterface::most_entries - 3) / 4;

const Shape shapes[] = {
    // As long as a reply may be: texts as long as they may be; as many items as a page takes; and as many as entries
    // allowed, whose texts share the rest.
    {"LongestTexts", [] { return reply_of_size(ZandoryInterface::largest_reply, 257); }},
    {"AsManyItemsAsAPage", [] { return reply_of_size(ZandoryInterface::largest_reply, 1'999); }},
    {"AsManyEntriesAsAllowed", [] { return reply_of_size(ZandoryInterface::largest_reply, items_allowed); }},
    // What costs the most for its length: entries that hold little or nothing.
    {"ItemsOfEmptyTexts", [] { return dense_reply(R"({"res_name":"a","download_url_all":"","icon_url":""})", 3); }},
    {"ShortTexts", [] { return dense_reply(R"("abcdefghijklmnopq")", 0); }},
    {"EmptyLists", [] { return dense_reply("[]", 1); }},
};

struct LargestReply : EngineTest, testing::WithParamInterface<Shape> {
  LargestReply() {
    ZandoryInterface::configure("key", "", server.url());
    // Off, as the app has it: the test's record of the log would hold a copy of the reply.
    global<EngineLog>() = {.sink = std::bind_front(&LargestReply::record, this), .enabled = false};
  }
  ScriptedServer server;
};

/// The whole of a reply's way, from the socket to the data in the hands of the caller, who keeps it as a page does.
TEST_P(LargestReply, CostsAtMostThreeTimesTheLongestReplyAllowed) {
  const std::string body = GetParam().body();
  ASSERT_LE(body.size(), ZandoryInterface::largest_reply);
  server.serve("list", body);
  const double size = static_cast<double>(body.size());

  std::optional<JsonValue> kept;
  std::string failure;
  malloc_trim(0);  // So that the baseline holds no heap that is free and yet counted.
  const double before = status_bytes("VmRSS");
  forget_peak();
  NetworkService::PostHttpRequest(
      "list", {}, {this, [&](const ResultMap& result) { kept = result.at(ZandoryInterface::REQUESTRS); }},
      {this, [&](const TextMap& fail) { failure = fail.at(ZandoryInterface::ERRORMESSAGE); }});
  ASSERT_TRUE(until([&] { return kept || !failure.empty(); }));
  ASSERT_TRUE(kept) << failure;
  frames(2);  // The client lets go of the body.

  const double growth = status_bytes("VmHWM") - before;
  const double limit = static_cast<double>(ZandoryInterface::largest_reply);
  RecordProperty("reply_mb", std::to_string(size / 1e6));
  RecordProperty("peak_growth_mb", std::to_string(growth / 1e6));
  std::cout << fmt::format("{}: a reply of {:.2f} MB, peak growth {:.1f} MB, {:.2f} times the longest reply allowed\n",
                           GetParam().name, size / 1e6, growth / 1e6, growth / limit);
#ifndef __SANITIZE_ADDRESS__
  EXPECT_LE(growth, 3 * limit);
#endif
  if (body.size() < ZandoryInterface::largest_reply) return;

  server.serve("list", body + " ");
  kept.reset();
  NetworkService::PostHttpRequest(
      "list", {}, {this, [&](const ResultMap& result) { kept = result.at(ZandoryInterface::REQUESTRS); }},
      {this, [&](const TextMap& fail) { failure = fail.at(ZandoryInterface::ERRORMESSAGE); }});
  ASSERT_TRUE(until([&] { return kept || failure.starts_with("the reply is longer"); }));
  EXPECT_FALSE(kept) << "a byte more is too long";
}

INSTANTIATE_TEST_SUITE_P(, LargestReply, testing::ValuesIn(shapes), [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace Zandory
