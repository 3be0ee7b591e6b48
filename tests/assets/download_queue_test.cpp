/*
 * Drives downloads of avatar items from a scripted server through to the stored file, and checks
 * what the caller hears and what stays on disk. A requester component asks by URL and gathers
 * results and progress in a record that outlives it. The first tests cover the queue, joining,
 * refusal and the check of a bundle's content. The parameterised test then puts a table of faults
 * through three kinds of download, compares the folder tree before and after, and ends with a good
 * download to show that the queue still works.
 */
#include <set>

#include "assets/bundle_files.h"
#include "assets/bundle_names.h"
#include "assets/bundle_records.h"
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
  // Shared with the callbacks, which hold a copy of the pointer, so a test can still read it after
  // the scene and its requester are gone.
  struct Heard {
    std::vector<std::string> results;
    std::vector<float> progress;
  };

  /// An item's download by default, the hair of that name.
  std::shared_ptr<Heard> ask(const std::string& url, const std::string& name, const JsonValue& entry = nullptr,
                             std::optional<Wanted> wanted = std::nullopt) {
    const auto heard = std::make_shared<Heard>();
    const ResultCallback result{this, [=](const ResultMap& map) { heard->results.push_back(map.at("result")); }};
    const ProgressCallback progress{this, [=](float share) { heard->progress.push_back(share); }};
    if (!wanted) wanted = {name, AssetType::haircut};
    // Without an entry the request goes through the item downloader; with one it goes through
    // NetworkService, where a suit's archive also gets unpacked.
    if (entry.is_null()) {
      DownLoadAssetTypeBundle::instance().StartDownLoadAssetTyptBundle(url, result, progress, name, *wanted);
    } else {
      NetworkService::DownloadFileForOtherCharater(url, entry, result, progress, ProgessType::augmenter,
                                                   Help::GetBodyABSaveFolder(), name, *wanted);
    }
    return heard;
  }
};

// Some replies in the fault table compare the good body with this string to tell a lone bundle
// from a suit's archive, so good_body must hand it out unchanged for the default item.
const std::string bundle = bundle_of_size("item", 10'000);

/// An item's whole bundle, of 10,000 bytes.
Reply whole(const std::string& item) { return ScriptedServer::reply(bundle_of_size(item, 10'000)); }

struct Downloads : EngineTest {
  Downloads() { add_bundle_types(); }  // As the engine has them, to check an item's records.

  auto ask(const std::string& url, const std::string& name) { return spawn<Requester>().ask(url, name); }

  // Waits for the first result and returns what has come by then, so a second result sent later
  // goes unseen. If none comes, the expectation fails and the list is empty; ASSERT_TRUE cannot
  // stand here, as it needs a function that returns void.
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
  // One byte is held back, so 9,999 of 10,000 bytes arrive and the progress stops at 0.9999. The
  // second request must stay unsent until this one is released.
  const auto first = ask(server.serve("first", whole("first").holding_back(1)), "first");
  const auto second = ask(server.serve("second", bundle_with("second")), "second");
  EXPECT_EQ(paused, 200ms);

  ASSERT_TRUE(until([&] { return !first->progress.empty() && first->progress.back() > 0.999f; }));
  EXPECT_EQ(server.requests().size(), 1);
  EXPECT_THAT(listing("bundles"), ElementsAre("temp"));
  // The temporary file's name doubles as the settings key for the expected length and, with a
  // suffix, for the bytes received so far.
  const std::string length_key = listing("bundles/temp").at(0);
  EXPECT_EQ(settings().integer(length_key), 10'000);
  EXPECT_EQ(settings().integer(length_key + "DownloadProgress"), 9'999);

  server.release();
  EXPECT_THAT(results(second), ElementsAre("saveSucces"));
  EXPECT_THAT(first->results, ElementsAre("saveSucces"));
  // The steps come from blocks of 4,096 bytes: 4,096 and 8,192 of 10,000, then the 9,999 before
  // the hold, then the whole.
  EXPECT_THAT(first->progress, ElementsAre(0.4096f, 0.8192f, 0.9999f, 1));
  EXPECT_EQ(read("bundles/first"), bundle_of_size("first", 10'000));
  EXPECT_EQ(read("bundles/second"), bundle_with("second"));
  EXPECT_THAT(listing("bundles/temp"), IsEmpty());
  EXPECT_FALSE(settings().has(length_key) || settings().has(length_key + "DownloadProgress"));
}

TEST_F(Downloads, AskingForOneInFlightJoinsItEvenAfterACancel) {
  const std::string url = server.serve("hat", whole("hat"));
  const auto earlier = ask(url, "hat");
  const auto dropped = ask(server.serve("scarf", whole("scarf")), "scarf");
  // Drops the queued scarf before it is requested and silences the first caller, but the hat's
  // transfer goes on, so asking again costs no second request.
  NetworkService::CancalRequest();
  EXPECT_THAT(results(ask(url, "hat")), ElementsAre("saveSucces"));
  EXPECT_THAT(earlier->results, IsEmpty());
  EXPECT_THAT(dropped->results, IsEmpty());
  EXPECT_EQ(server.requests().size(), 1);
}

TEST_F(Downloads, SomeAreRefusedAtOnce) {
  // Both refusals are read straight after the request, with no wait, so the result must come
  // before the call returns. This name would lead out of the bundles folder.
  EXPECT_THAT(ask(server.serve("hat", whole("hat")), "../hat")->results, ElementsAre("saveFail"));
  device().reachability = Reachability::none;
  EXPECT_THAT(ask(server.url("hat"), "hat")->results, ElementsAre("Network disconnected.Check your network"));
}

TEST_F(Downloads, MustHoldWhatTheAvatarLoadsFromABundleOfTheirPart) {
  // A template to wear, a texture to paint on, an eye shape, or anything for a part that nothing loads.
  const std::string hair = bundle_with("hair.v2"), lips = bundle_with_texture("hair.v2"),
                    eyes = bundle_with_record("hair.v2", "EyeShapeAsset"),
                    make_up = bundle_with_record("hair.v2", "EyeMakeupAsset"), other = bundle_with("other");
  // Each part appears with one bundle that suits it and one that does not. The last one fails by
  // name: for eye make-up the type does not matter, but something called hair.v2 must be there.
  const std::tuple<AssetType, const std::string&, const char*> cases[] = {
      {AssetType::haircut, hair, "saveSucces"},      {AssetType::haircut, lips, "saveFail"},
      {AssetType::mouth, lips, "saveSucces"},        {AssetType::mouth, hair, "saveFail"},
      {AssetType::eyeshape, eyes, "saveSucces"},     {AssetType::eyeshape, hair, "saveFail"},
      {AssetType::eyemakeup, make_up, "saveSucces"}, {AssetType::eyemakeup, other, "saveFail"}};
  // Behind a URL relative to the server's, and with a dot in its name: what the caller names is what is looked for.
  ZandoryInterface::configure("key", "", server.url());
  const std::string saved_as = Help::GetItemResSaveNameWith("items/hair", "hair.v2");
  for (const auto& [part, body, result] : cases) {
    server.serve("items/hair", body);
    const auto heard = spawn<Requester>().ask("items/hair", saved_as, nullptr, Wanted{"hair.v2", part});
    EXPECT_THAT(results(heard), ElementsAre(result)) << name_of(part);
    EXPECT_EQ(read("bundles/" + saved_as), result == std::string("saveSucces") ? body : "") << name_of(part);
    fs::remove(path("bundles/" + saved_as));
  }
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

std::string of_ten_kilobytes(const std::string& item) { return bundle_of_size(item, 10'000); }

/// A suit's archive whose garments are the given bundles, each made from its file's name.
std::string suit_of(const std::vector<std::string>& garments,
                    std::string (*made)(const std::string&) = of_ten_kilobytes) {
  std::vector<ArchiveEntry> entries;
  for (const std::string& garment : garments) entries.push_back({garment, made(garment)});
  return zip_of(entries);
}

// The words tops, bottoms and shoes are how a suit's files are told apart. This must stand above
// suit, which is built from it when the program starts, in order of declaration.
const std::vector<std::string> garments = {"item_tops", "item_bottoms", "item_shoes"};
const std::string suit = suit_of(garments);

std::string good_body(Kind kind, const std::string& item = "item") {
  if (item == "item") return kind == Kind::bundle ? bundle : suit;
  return kind == Kind::bundle ? bundle_of_size(item, 10'000)
                              : suit_of({item + "_tops", item + "_bottoms", item + "_shoes"});
}

TEST_F(Downloads, ASuitIsCheckedAsTheAvatarFindsItsGarments) {
  // By a word in each file's name, not by the suit's name.
  const std::string url = server.serve("robe", suit_of({"g_tops_a009", "g_bottoms_a052", "g_shoes_a001"}));
  // A suit's value is two URLs and a name with commas between. The name of the folder it unpacks
  // to is derived from that value, and the archive has the same name with .zip added.
  const std::string value = url + "," + url + ",robe", stored = "bundles/" + Help::GetSaveBundleName(value);
  const auto heard = spawn<Requester>().ask(url, Help::GetSaveBundleName(value) + ".zip",
                                            JsonValue::array({"femalesuit", value}), Wanted{"robe", AssetType::suit});
  EXPECT_THAT(results(heard), ElementsAre("saveSucces"));
  EXPECT_TRUE(Help::IsWholeSuit(path(stored)));

  // A stored folder that holds half a garment, or lacks one, is no suit.
  write(stored + "/g_tops_a009", read(stored + "/g_tops_a009").substr(0, 40));
  // The file still has the right name but just its first 40 bytes, so the check has to look into
  // the garments, not merely find them.
  EXPECT_FALSE(Help::IsWholeSuit(path(stored)));
  fs::remove(path(stored + "/g_tops_a009"));
  EXPECT_FALSE(Help::IsWholeSuit(path(stored)));
}

/// Random bytes, as a server or a disk may give for a file.
std::string noise(const std::string& /*name*/) { return bundle_of_size("x", 10'000).substr(1000); }

/// An archive whose one file unpacks to more than a suit may hold.
const std::string& zip_bomb() {
  static const std::string bytes = zip_of({{"item_tops", std::string(largest_unpacked_archive + 1, '\0')}});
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
  std::vector<ArchiveEntry> entries;
  for (const std::string& garment : garments) entries.push_back({garment, bundle_with(garment)});
  // Comes last, after three good garments, so unpacking may already have written files by the time
  // it meets this entry; none of them may remain.
  entries.push_back(entry);
  return ScriptedServer::reply(zip_of(entries));
}

Reply headed(const std::string& head, const std::string& body = "") {
  // The head may carry more headers after the status, parted by \r\n. Unless one of them gives a
  // length, the body ends where the connection closes.
  return {"HTTP/1.1 " + head + "\r\nConnection: close\r\n\r\n" + body};
}

struct Fault {
  // Also picks special handling in the test, which compares it with names such as Stall and Reset,
  // and becomes part of the test's name, where GoogleTest accepts letters, digits and underscores.
  const char* name;
  /// Made from the good body; without one the connection is refused.
  Reply (*reply)(const std::string& good);
  /// How the one result begins; null when there is none.
  const char* result;
  // Says whether a whole file ends up in place, whatever the caller hears: a cancelled download
  // gives no result and still arrives.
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

// Each row runs as a lone bundle, a suit and a kept archive. A wrong length fails in both
// directions: with 8 bytes too few announced, 9,992 of a bundle's 10,000 would be taken for the
// whole, and with 8 too many the connection closes before 10,008 have come. CancelInFlight holds a
// byte back and can still arrive once released, while NetworkLost also cuts one, so nothing whole
// can come.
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
       const auto large = [](const std::string& name) { return bundle_of_size(name, 5 << 20); };
       return ScriptedServer::reply(good == bundle ? large("item") : suit_of(garments, large));
     },
     "saveSucces", true},
    {"Gzip", [](auto& good) { return headed("200 OK\r\nContent-Encoding: gzip", gzip_of(good)); }, "saveFail"},
    {"RedirectToFile", [](auto&) { return headed("302 Found\r\nLocation: file:///etc/hostname"); }, failed},
    {"RedirectToFtp", [](auto&) { return headed("302 Found\r\nLocation: ftp://127.0.0.1:1/item"); }, failed},
    {"RedirectLoop", [](auto&) { return headed("302 Found\r\nLocation: /item"); }, failed},
    {"RandomBytes", [](auto&) { return ScriptedServer::reply(bundle_of_size("x", 10'000).substr(1000)); }, "saveFail"},
    {"NotHttp",
     [](auto&) {
       // The literal is split because a hex escape takes in all hex digits that follow: joined up,
       // the E would become part of it.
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
       // Lies outside the test's folder, where the tree comparison cannot see it, so the test
       // looks for this path by itself.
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
       // Leads upwards where a backslash parts folders; elsewhere it is an ordinary character in a
       // file's name. It must be refused either way.
       return with_hostile({"..\\escaped", "x"});
     },
     "saveFail"},
    {"ZipWithManyEntries", [](auto&) { return ScriptedServer::reply(crowded_zip()); }, "saveFail"},
    {"SuitOfAReadme",
     [](auto&) {
       return ScriptedServer::reply(zip_of({{"readme.txt", "Wear it well."}}));
     },
     "saveFail"},
    {"SuitOfGarbageMembers", [](auto&) { return ScriptedServer::reply(suit_of(garments, noise)); }, "saveFail"},
    {"SuitWithTheTopAlone", [](auto&) { return ScriptedServer::reply(suit_of({"item_tops"})); }, "saveFail"},
    {"WrongItem",
     [](auto& good) {
       // Ignores the name it is given: the garments' file names are right, but the asset inside
       // belongs to another item.
       const auto glasses = [](const std::string&) { return bundle_with("b_glasses_a001"); };
       return ScriptedServer::reply(good == bundle ? glasses("") : suit_of(garments, glasses));
     },
     "saveFail"},
    {"TemplateMissing",
     [](auto& good) {
       const auto clothes = [](const std::string& name) { return bundle_with_record(name, "ClothesAsset"); };
       return ScriptedServer::reply(good == bundle ? clothes("item") : suit_of(garments, clothes));
     },
     "saveFail"},
    {"Trickle", [](auto& good) { return ScriptedServer::reply(good).trickling_after(100); },
     "Processing the request Timed Out!"},
    {"AnnouncedTooLarge", [](auto& good) { return headed("200 OK\r\nContent-Length: 1073741824", good); },
     "Request Aborted!"},
    {"NetworkLost", [](auto& good) { return ScriptedServer::reply(good).cut(1).holding_back(1); }, nullptr, false,
     lose_network},
    {"CancelInFlight", [](auto& good) { return ScriptedServer::reply(good).holding_back(1); }, nullptr, true,
     NetworkService::CancalRequest},
    {"SceneChangeInFlight", [](auto& good) { return ScriptedServer::reply(good).holding_back(1); }, nullptr, true,
     [] { world().destroy_scene(); }},
};

struct DownloadFaults : Downloads, testing::WithParamInterface<std::tuple<Fault, Kind>> {
  Kind kind() const { return std::get<Kind>(GetParam()); }
  std::string file_of(const std::string& item) const { return kind() == Kind::bundle ? item : item + ".zip"; }
  std::string value_of(const std::string& url, const std::string& item) const { return url + "," + url + "," + item; }

  std::shared_ptr<Requester::Heard> download(const std::string& url, const std::string& item = "item") {
    // Kind::suit alone gets an entry and is unpacked on arrival; an archive goes the same way as a
    // bundle and stays a .zip file.
    const JsonValue entry = kind() == Kind::suit ? JsonValue::array({"malesuit", value_of(url, item)}) : JsonValue();
    return spawn<Requester>().ask(url, file_of(item), entry,
                                  Wanted{item, kind() == Kind::bundle ? AssetType::haircut : AssetType::suit});
  }

  /// What a whole download of that URL puts in place, and whether it opens as it should.
  std::string in_place(const std::string& url, const std::string& item = "item") const {
    if (kind() == Kind::suit) return "bundles/" + Help::GetSaveBundleName(value_of(url, item));
    return "bundles/" + file_of(item);
  }
  bool opens(const std::string& url, const std::string& item = "item") const {
    if (kind() == Kind::bundle) {
      const std::shared_ptr<Bundle> opened = Bundle::open(path(in_place(url, item)));
      return opened && opened->load<Asset>(item);
    }
    // An arrived suit is a folder already. An archive is unpacked here into a folder of the test,
    // a side effect that callers must allow for when they compare the tree.
    const std::string folder = kind() == Kind::suit ? path(in_place(url, item)) : path("unpacked");
    if (kind() == Kind::archive) unpack_archive(path(in_place(url, item)), folder);
    return std::ranges::all_of(std::vector{item + "_tops", item + "_bottoms", item + "_shoes"},
                               [&](const std::string& garment) {
                                 const std::shared_ptr<Bundle> opened = Bundle::open(folder + "/" + garment);
                                 return opened && opened->load<Asset>(garment);
                               });
  }
};

TEST_P(DownloadFaults, GiveTheRightResultAndNoBadFileAndTheNextDownloadWorks) {
  const Fault& fault = std::get<Fault>(GetParam());
  const std::string_view name = fault.name;
  int losses = 0;
  NetWorkCheck::netWorkCheckDelegate().connect(this, [&](int state) {
    losses += state == 0;
    // A cancel silences the caller, so it is kept to the fault that expects no result; a refused
    // connection reports a loss too, but must still give saveFail.
    if (state == 0 && fault.meanwhile == lose_network) NetworkService::CancalRequest();
  });
  if (name == "Stall") http().limits.stall_timeout = 100ms;
  if (name == "Trickle") {
    http().limits.low_speed_limit = 1000;
    http().limits.low_speed_time = 300ms;
  }
  // Called ahead of the listing, so that the temp folder does not count as something the download
  // added.
  Help::getTempDir();
  const std::set<std::string> before = tree();

  const std::string url =
      fault.reply ? server.serve("item", fault.reply(good_body(kind()))) : ScriptedServer::refusing_url();
  const auto heard = download(url);
  // One that waits behind a slow download starts once that has failed.
  const std::string queued_url = server.serve("queued", good_body(kind(), "queued"));
  const auto queued = name == "Trickle" ? download(queued_url, "queued") : nullptr;
  if (queued) {
    // The results of other avatars' downloads go to whoever asked last.
    ASSERT_TRUE(until([&] { return std::ranges::count(queued->results, "saveSucces") > 0; }));
    // For suits the last requester hears both results, otherwise each hears its own. Joined, the
    // two lists read the same in either case: the failure, then the success.
    std::vector<std::string> all = heard->results;
    all.insert(all.end(), queued->results.begin(), queued->results.end());
    EXPECT_THAT(all, ElementsAre(fault.result, "saveSucces"));
    EXPECT_TRUE(opens(queued_url, "queued"));
    fs::remove_all(path(in_place(queued_url, "queued")));
    fs::remove_all(path("unpacked"));
  } else if (fault.result) {
    EXPECT_THAT(results(heard), ElementsAre(testing::StartsWith(fault.result)));
  } else {
    // Progress proves that the transfer is under way; acting sooner could hit a request not yet
    // sent.
    ASSERT_TRUE(until([&] { return !heard->progress.empty(); }));
    fault.meanwhile();
    frames();
    server.release();
    // A silenced caller hears nothing, so an empty temp folder is the other sign that the transfer
    // is over.
    ASSERT_TRUE(until([&] { return !heard->results.empty() || listing("bundles/temp").empty(); }));
  }
  // Has no result in the table because that sends it through the branch above, which waits for
  // progress before the server carries on; its real result is checked here.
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
  // Compares a count with a bool: exactly one loss for these three faults and none for the rest.
  EXPECT_EQ(losses, name == "RefusedConnection" || name == "NotHttp" || name == "NetworkLost");
  if (name == "NotFound" || name == "ServerError" || name == "AnnouncedTooLarge") {
    EXPECT_THAT(heard->progress, IsEmpty());
  }

  device().reachability = Reachability::local;
  http().limits = {};
  // The next download uses the same item name, so it also shows that a failed one leaves nothing
  // that blocks that name.
  const std::string next = server.serve("next", good_body(kind()));
  EXPECT_THAT(results(download(next)), ElementsAre("saveSucces"));
  EXPECT_TRUE(opens(next));
  EXPECT_THAT(listing("bundles/temp"), IsEmpty());
}

std::string case_name(const testing::TestParamInfo<std::tuple<Fault, Kind>>& info) {
  // In the order of Kind's values, which index this list; Stall with Kind::suit gives StallSuit.
  constexpr const char* kinds[] = {"Bundle", "Suit", "Archive"};
  return std::string(std::get<Fault>(info.param).name) + kinds[static_cast<int>(std::get<Kind>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(, DownloadFaults,
                         testing::Combine(testing::ValuesIn(faults_to_survive),
                                          testing::Values(Kind::bundle, Kind::suit, Kind::archive)),
                         case_name);

}  // namespace
}  // namespace Zandory
