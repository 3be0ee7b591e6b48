#include "assets/bundle_names.h"
#include "assets/item_download.h"
#include "assets/network_checks.h"
#include "platform/core/clock.h"
#include "platform/core/world.h"
#include "platform/device/device.h"
#include "platform/net/http.h"
#include "platform/storage/settings.h"
#include "support/archives.h"
#include "support/engine_test.h"
#include "support/scripted_server.h"

namespace Zandory {
namespace {

using namespace std::chrono_literals;
using Reply = ScriptedServer::Reply;

/// Stands for an item's widget.
struct Requester : Component {
  struct Heard {
    std::vector<std::string> results;
    std::vector<float> progress;
  };

  std::shared_ptr<Heard> ask(const std::string& url, const std::string& name, const JsonValue& entry = nullptr) {
    const auto heard = std::make_shared<Heard>();
    const ResultCallback result{this, [=](const ResultMap& map) { heard->results.push_back(map.at("result")); }};
    const ProgressCallback progress{this, [=](float share) { heard->progress.push_back(share); }};
    if (entry.is_null()) {
      DownLoadAssetTypeBundle::instance().StartDownLoadAssetTyptBundle(url, result, progress, name);
    } else {
      NetworkService::DownloadFileForOtherCharater(url, entry, result, progress, ProgessType::augmenter,
                                                   Help::GetBodyABSaveFolder(), name);
    }
    return heard;
  }
};

const std::string bundle(10'000, 'b');
const Reply whole = ScriptedServer::reply(bundle);

struct Downloads : EngineTest {
  auto ask(const std::string& url, const std::string& name) { return spawn<Requester>().ask(url, name); }

  std::vector<std::string> results(const std::shared_ptr<Requester::Heard>& heard) {
    EXPECT_TRUE(until([&] { return !heard->results.empty(); }));
    return heard->results;
  }

  ScriptedServer server;
};

TEST_F(Downloads, RunOneAtATimeAndEachReportsToItsOwnCaller) {
  std::chrono::milliseconds paused{};
  engine_clock().sleeper = [&](auto duration) { paused += duration; };
  const auto first = ask(server.serve("first", whole.holding_back(1)), "first");
  const auto second = ask(server.serve("second", "small"), "second");
  EXPECT_EQ(paused, 200ms);

  ASSERT_TRUE(until([&] { return !first->progress.empty() && first->progress.back() > 0.999f; }));
  EXPECT_EQ(server.requests().size(), 1);
  EXPECT_THAT(listing("bundles"), ElementsAre("temp"));
  const std::string length_key = listing("bundles/temp").at(0);
  EXPECT_EQ(settings().integer(length_key), 10'000);
  EXPECT_EQ(settings().integer(length_key + "DownloadProgress"), 9'999);

  server.release();
  EXPECT_THAT(results(second), ElementsAre("saveSucces"));
  EXPECT_THAT(first->results, ElementsAre("saveSucces"));
  EXPECT_THAT(first->progress, ElementsAre(0.4096f, 0.8192f, 0.9999f, 1));
  EXPECT_THAT(second->progress, ElementsAre(1));
  EXPECT_EQ(read("bundles/first"), bundle);
  EXPECT_THAT(listing("bundles/temp"), IsEmpty());
  EXPECT_FALSE(settings().has(length_key) || settings().has(length_key + "DownloadProgress"));
}

TEST_F(Downloads, AskingForOneInFlightJoinsItEvenAfterACancel) {
  const std::string url = server.serve("hat", whole);
  const auto earlier = ask(url, "hat");
  const auto dropped = ask(server.serve("scarf", whole), "scarf");
  NetworkService::CancalRequest();
  EXPECT_THAT(results(ask(url, "hat")), ElementsAre("saveSucces"));
  EXPECT_THAT(earlier->results, IsEmpty());
  EXPECT_THAT(dropped->results, IsEmpty());
  EXPECT_EQ(server.requests().size(), 1);
}

TEST_F(Downloads, SomeAreRefusedAtOnce) {
  EXPECT_THAT(ask(server.serve("hat", whole), "../hat")->results, ElementsAre("saveFail"));
  device().reachability = Reachability::none;
  EXPECT_THAT(ask(server.url("hat"), "hat")->results, ElementsAre("Network disconnected.Check your network"));
}

struct Fault {
  const char* name;
  /// Without one the connection is refused.
  std::optional<Reply> reply;
  /// How the one result begins; null when there is none.
  const char* result;
  bool arrives = false;
  /// Happens once a part of the body has come. The server then sends the rest.
  void (*meanwhile)() = nullptr;
};

void PrintTo(const Fault& fault, std::ostream* out) { *out << fault.name; }

void lose_network() {
  device().reachability = Reachability::none;
  Object::create("Network").add<NetWorkCheck>();
}

const Fault faults_to_survive[] = {
    {"RefusedConnection", std::nullopt, "saveFail"},
    {"NotFound", ScriptedServer::reply("gone", "404 Not Found"),
     "Request finished Successfully, but the server sent an error. Status Code: 404-Not Found Message: gone"},
    {"ServerError", ScriptedServer::reply(bundle, "500 Oops"),
     "Request finished Successfully, but the server sent an error. Status Code: 500-Oops Message: bbb"},
    {"CutBody", whole.cut(1), "saveFail"},
    {"EmptyBody", ScriptedServer::reply(""), "saveFail"},
    {"Stall", whole.holding_back(1), "Processing the request Timed Out!"},
    {"NoLength", ScriptedServer::without_length(bundle), "saveSucces", true},
    {"Garbage",
     Reply{"\x7F"
           "ELF, not HTTP\r\n\r\n"},
     "saveFail"},
    {"GarbageChunks", Reply{"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n1\r\nb\r\nzz\r\n"},
     "Request Finished with Error! "},
    {"HostileArchive", ScriptedServer::reply(zip_of({{"tops", "fine"}, {"../escaped", "x"}})), "saveFail"},
    {"NetworkLost", whole.cut(1).holding_back(1), nullptr, false, lose_network},
    {"CancelInFlight", whole.holding_back(1), nullptr, true, NetworkService::CancalRequest},
    {"SceneChangeInFlight", whole.holding_back(1), nullptr, true, [] { world().destroy_scene(); }},
};

struct DownloadFaults : Downloads, testing::WithParamInterface<Fault> {};

TEST_P(DownloadFaults, GiveTheRightResultAndNoBadFileAndTheNextDownloadWorks) {
  const Fault& fault = GetParam();
  const std::string_view name = fault.name;
  int losses = 0;
  NetWorkCheck::netWorkCheckDelegate().connect(this, [&](int state) {
    losses += state == 0;
    if (state == 0 && fault.meanwhile) NetworkService::CancalRequest();
  });
  if (name == "Stall") http().stall_timeout = 100ms;

  const std::string url = fault.reply ? server.serve("item", *fault.reply) : ScriptedServer::refusing_url();
  const auto heard = name == "HostileArchive"
                         ? spawn<Requester>().ask(url, "item.zip", {"malesuit", url + "," + url + ",item"})
                         : ask(url, "item");
  if (fault.result) {
    EXPECT_THAT(results(heard), ElementsAre(testing::StartsWith(fault.result)));
  } else {
    ASSERT_TRUE(until([&] { return !heard->progress.empty(); }));
    fault.meanwhile();
    frames();
    server.release();
    ASSERT_TRUE(until([&] { return listing("bundles/temp").empty(); }));
    EXPECT_THAT(heard->results, IsEmpty());
  }

  EXPECT_EQ(listing("bundles").size(), fault.arrives ? 2 : 1);
  if (fault.arrives) {
    EXPECT_EQ(read("bundles/item"), bundle);
  }
  EXPECT_EQ(losses, name == "RefusedConnection" || name == "Garbage" || name == "NetworkLost");
  if (name == "NotFound" || name == "ServerError") {
    EXPECT_THAT(heard->progress, IsEmpty());
  } else if (name == "NoLength") {
    EXPECT_THAT(heard->progress, ElementsAre(0, 0, 0, 1));
  }

  device().reachability = Reachability::local;
  http().stall_timeout = 10s;
  EXPECT_THAT(results(ask(server.serve("item", "the next one"), "item")), ElementsAre("saveSucces"));
  EXPECT_EQ(read("bundles/item"), "the next one");
}

INSTANTIATE_TEST_SUITE_P(, DownloadFaults, testing::ValuesIn(faults_to_survive), testing::PrintToStringParamName());

}  // namespace
}  // namespace Zandory
