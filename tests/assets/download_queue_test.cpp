#include <set>

#include "assets/bundle_files.h"
#include "assets/bundle_names.h"
#include "assets/item_download.h"
#include "assets/network_checks.h"
#include "platform/bundle/bundle.h"
#include "platform/core/clock.h"
#include "platform/core/world.h"
#include "platform/device/device.h"
#include "platform/net/http.h"
#include "platform/storage/archive.h"
#include "platform/storage/settings.h"
#include "support/archives.h"
#include "support/engine_test.h"
#include "support/glb.h"
#include "support/scripted_server.h"

namespace Zandory {
namespace {

using namespace std::chrono_literals;
using Reply = ScriptedServer::Reply;
namespace fs = std::filesystem;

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

const std::string bundle = bundle_of_size("item", 10'000);
const Reply whole = ScriptedServer::reply(bundle);

struct Downloads : EngineTest {
  auto ask(const std::string& url, const std::string& name) { return spawn<Requester>().ask(url, name); }

  std::vector<std::string> results(const std::shared_ptr<Requester::Heard>& heard) {
    EXPECT_TRUE(until([&] { return !heard->results.empty(); }));
    return heard->results;
  }

  /// Every path below the test's folder.
  std::set<std::string> tree() const {
    std::set<std::string> paths;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
      paths.insert(fs::relative(entry.path(), folder));
    }
    return paths;
  }

  ScriptedServer server;
};

TEST_F(Downloads, RunOneAtATimeAndEachReportsToItsOwnCaller) {
  std::chrono::milliseconds paused{};
  engine_clock().sleeper = [&](auto duration) { paused += duration; };
  const auto first = ask(server.serve("first", whole.holding_back(1)), "first");
  const auto second = ask(server.serve("second", bundle_with("second")), "second");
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
  EXPECT_EQ(read("bundles/first"), bundle);
  EXPECT_EQ(read("bundles/second"), bundle_with("second"));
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

TEST_F(Downloads, WhatAnEarlierRunLeftHalfDoneGoesAtTheStart) {
  write("bundles/temp/1700000000000hair_1", "half a bundle");
  write("bundles/.unpacking-suit_2/tops", "half a suit");
  write("bundles/hair_3", bundle);
  Help::ClearInterruptedWork();
  EXPECT_THAT(listing("bundles"), ElementsAre("hair_3"));
}

/// What a download is for: an item's bundle, a suit that the queue unpacks, or a suit's archive kept for the editor.
enum class Kind { bundle, suit, archive };

const std::string suit = zip_of({{"b_a022_tops", bundle}, {"b_a022_bottoms", bundle}});

std::string good_body(Kind kind) { return kind == Kind::bundle ? bundle : suit; }

/// An archive whose one file unpacks to more than a suit may hold.
const std::string& zip_bomb() {
  static const std::string bytes = zip_of({{"b_a022_tops", std::string(largest_unpacked_archive + 1, '\0')}});
  return bytes;
}

const std::string& crowded_zip() {
  static const std::string bytes = [] {
    std::vector<ArchiveEntry> entries;
    for (int i = 0; i < 100'000; ++i) entries.push_back({fmt::format("tops{}", i), "x"});
    return zip_of(entries);
  }();
  return bytes;
}

/// A suit's archive with one more entry, which unpacking must refuse.
Reply with_hostile(const ArchiveEntry& entry) {
  return ScriptedServer::reply(zip_of({{"b_a022_tops", bundle}, entry}));
}

Reply headed(const std::string& head, const std::string& body = "") {
  return {"HTTP/1.1 " + head + "\r\nConnection: close\r\n\r\n" + body};
}

struct Fault {
  const char* name;
  /// Made from the good body; without one the connection is refused.
  Reply (*reply)(const std::string& good);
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

constexpr char error_status[] = "Request finished Successfully, but the server sent an error. Status Code: ";
constexpr char failed[] = "Request Finished with Error! ";

const Fault faults_to_survive[] = {
    {"RefusedConnection", nullptr, "saveFail"},
    {"NotFound", [](auto&) { return ScriptedServer::reply("gone", "404 Not Found"); }, error_status},
    {"ServerError", [](auto& good) { return ScriptedServer::reply(good, "500 Oops"); }, error_status},
    {"Empty", [](auto&) { return ScriptedServer::reply(""); }, "saveFail"},
    {"CutShort", [](auto& good) { return ScriptedServer::reply(good).cut(1); }, "saveFail"},
    {"CutShortWithoutLength", [](auto& good) { return ScriptedServer::without_length(good.substr(0, 5000)); },
     "saveFail"},
    {"LengthTooShort",
     [](auto& good) { return headed(fmt::format("200 OK\r\nContent-Length: {}", good.size() - 8), good); }, "saveFail"},
    {"LengthTooLong",
     [](auto& good) { return headed(fmt::format("200 OK\r\nContent-Length: {}", good.size() + 8), good); }, "saveFail"},
    {"Stall", [](auto& good) { return ScriptedServer::reply(good).holding_back(1); },
     "Processing the request Timed Out!"},
    {"Reset", [](auto& good) { return ScriptedServer::reply(good).reset_before(100); }, nullptr, false, [] {}},
    {"WithoutLength", [](auto& good) { return ScriptedServer::without_length(good); }, "saveSucces", true},
    {"SeveralFrames",
     [](auto& good) {
       const std::string large = bundle_of_size("item", 5 << 20);
       return ScriptedServer::reply(good == bundle ? large
                                                   : zip_of({{"b_a022_tops", large}, {"b_a022_bottoms", large}}));
     },
     "saveSucces", true},
    {"Gzip", [](auto& good) { return headed("200 OK\r\nContent-Encoding: gzip", gzip_of(good)); }, "saveFail"},
    {"RedirectToFile", [](auto&) { return headed("302 Found\r\nLocation: file:///etc/hostname"); }, failed},
    {"RedirectToFtp", [](auto&) { return headed("302 Found\r\nLocation: ftp://127.0.0.1:1/item"); }, failed},
    {"RedirectLoop", [](auto&) { return headed("302 Found\r\nLocation: /item"); }, failed},
    {"RandomBytes", [](auto&) { return ScriptedServer::reply(bundle_of_size("x", 10'000).substr(1000)); }, "saveFail"},
    {"NotHttp",
     [](auto&) {
       return Reply{
           "\x7F"
           "ELF, not HTTP\r\n\r\n"};
     },
     "saveFail"},
    {"GarbageChunks",
     [](auto&) { return Reply{"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n1\r\nb\r\nzz\r\n"}; }, failed},
    {"ZipBomb", [](auto&) { return ScriptedServer::reply(zip_bomb()); }, "saveFail"},
    {"ZipLeadingUp",
     [](auto&) {
       return with_hostile({"../escaped", "x"});
     },
     "saveFail"},
    {"ZipWithAbsolutePath",
     [](auto&) {
       return with_hostile({"/tmp/zandory-escaped", "x"});
     },
     "saveFail"},
    {"ZipWithLink",
     [](auto&) {
       return with_hostile({"link", "/etc", S_IFLNK | 0777});
     },
     "saveFail"},
    {"ZipWithBackslash",
     [](auto&) {
       return with_hostile({"..\\escaped", "x"});
     },
     "saveFail"},
    {"ZipWithManyEntries", [](auto&) { return ScriptedServer::reply(crowded_zip()); }, "saveFail"},
    {"NetworkLost", [](auto& good) { return ScriptedServer::reply(good).cut(1).holding_back(1); }, nullptr, false,
     lose_network},
    {"CancelInFlight", [](auto& good) { return ScriptedServer::reply(good).holding_back(1); }, nullptr, true,
     NetworkService::CancalRequest},
    {"SceneChangeInFlight", [](auto& good) { return ScriptedServer::reply(good).holding_back(1); }, nullptr, true,
     [] { world().destroy_scene(); }},
};

struct DownloadFaults : Downloads, testing::WithParamInterface<std::tuple<Fault, Kind>> {
  Kind kind() const { return std::get<Kind>(GetParam()); }
  const std::string item = kind() == Kind::bundle ? "item" : "item.zip";

  std::shared_ptr<Requester::Heard> download(const std::string& url) {
    const JsonValue entry =
        kind() == Kind::suit ? JsonValue::array({"malesuit", url + "," + url + ",item"}) : JsonValue();
    return spawn<Requester>().ask(url, item, entry);
  }

  /// What a whole download of that URL puts in place, and whether it opens as it should.
  std::string in_place(const std::string& url) const {
    if (kind() == Kind::suit) return "bundles/" + Help::GetSaveBundleName(url + "," + url + ",item");
    return "bundles/" + item;
  }
  bool opens(const std::string& url) const {
    if (kind() == Kind::bundle) return Bundle::open(path(in_place(url))) != nullptr;
    const std::string folder = kind() == Kind::suit ? path(in_place(url)) : path("unpacked");
    if (kind() == Kind::archive) unpack_archive(path(in_place(url)), folder);
    return Bundle::open(folder + "/b_a022_tops") && Bundle::open(folder + "/b_a022_bottoms");
  }
};

TEST_P(DownloadFaults, GiveTheRightResultAndNoBadFileAndTheNextDownloadWorks) {
  const Fault& fault = std::get<Fault>(GetParam());
  const std::string_view name = fault.name;
  int losses = 0;
  NetWorkCheck::netWorkCheckDelegate().connect(this, [&](int state) {
    losses += state == 0;
    if (state == 0 && fault.meanwhile == lose_network) NetworkService::CancalRequest();
  });
  if (name == "Stall") http().stall_timeout = 100ms;
  Help::getTempDir();
  const std::set<std::string> before = tree();

  const std::string url =
      fault.reply ? server.serve("item", fault.reply(good_body(kind()))) : ScriptedServer::refusing_url();
  const auto heard = download(url);
  if (fault.result) {
    EXPECT_THAT(results(heard), ElementsAre(testing::StartsWith(fault.result)));
  } else {
    ASSERT_TRUE(until([&] { return !heard->progress.empty(); }));
    fault.meanwhile();
    frames();
    server.release();
    ASSERT_TRUE(until([&] { return !heard->results.empty() || listing("bundles/temp").empty(); }));
  }
  if (name == "Reset") {
    EXPECT_THAT(heard->results, ElementsAre(testing::StartsWith(failed)));
  } else if (!fault.result) {
    EXPECT_THAT(heard->results, IsEmpty());
  }

  std::set<std::string> added;
  std::ranges::set_difference(tree(), before, std::inserter(added, added.end()));
  if (fault.arrives) {
    EXPECT_TRUE(opens(url));
    EXPECT_THAT(added, testing::Contains(in_place(url)));
    for (const std::string& file : added) EXPECT_TRUE(file.starts_with(in_place(url)) || file == "unpacked") << file;
  } else {
    EXPECT_THAT(added, IsEmpty());
  }
  EXPECT_THAT(listing("bundles/temp"), IsEmpty());
  EXPECT_FALSE(fs::exists("/tmp/zandory-escaped"));
  EXPECT_EQ(losses, name == "RefusedConnection" || name == "NotHttp" || name == "NetworkLost");
  if (name == "NotFound" || name == "ServerError") {
    EXPECT_THAT(heard->progress, IsEmpty());
  }

  device().reachability = Reachability::local;
  http().stall_timeout = 10s;
  const std::string next = server.serve("next", good_body(kind()));
  EXPECT_THAT(results(download(next)), ElementsAre("saveSucces"));
  EXPECT_TRUE(opens(next));
  EXPECT_THAT(listing("bundles/temp"), IsEmpty());
}

std::string case_name(const testing::TestParamInfo<std::tuple<Fault, Kind>>& info) {
  constexpr const char* kinds[] = {"Bundle", "Suit", "Archive"};
  return std::string(std::get<Fault>(info.param).name) + kinds[static_cast<int>(std::get<Kind>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(, DownloadFaults,
                         testing::Combine(testing::ValuesIn(faults_to_survive),
                                          testing::Values(Kind::bundle, Kind::suit, Kind::archive)),
                         case_name);

}  // namespace
}  // namespace Zandory
