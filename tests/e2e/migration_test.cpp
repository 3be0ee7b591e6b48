/*
 * Converts an old avatar profile into the new format end to end and checks the files that are
 * left. A test writes the old file, migrate() sends the message and returns the status the host
 * hears, and the profile and bundle folders are then read from disk. A scripted server can supply
 * both the list of new items and the bundles whose addresses that list holds. The old file is the
 * record of unfinished work: it stays after "false" or "failure", so that a later run can complete
 * the job, and is gone after "true". Server and limits must be set before the run that is to use
 * them.
 */
#include <sys/wait.h>
#include <unistd.h>

#include "assets/bundle_names.h"
#include "assets/character_profile.h"
#include "avatar/profile/dictionary.h"
#include "platform/bundle/bundle.h"
#include "platform/net/http.h"
#include "platform/storage/settings.h"
#include "support/archives.h"
#include "support/glb.h"
#include "support/host_test.h"
#include "support/scripted_server.h"

namespace Zandory {
namespace {

using testing::Pair;

constexpr char old_file[] = "persistent/Character Profile.json";

// The sex is 0 for female and 1 for male, as the keys of the converted profile show. Every item
// gets the same colour, whose red of 100 becomes 100 / 255 = 0.3921569 in the new file.
std::string old_profile(int sex, const std::vector<std::string>& items) {
  std::string features;
  for (const std::string& item : items) {
    features += fmt::format(R"({}{{"assetID": "assets/any/{}", "color": {{"r": 100, "g": 0, "b": 255, "a": 255}}}})",
                            features.empty() ? "" : ",", item);
  }
  return fmt::format(R"({{"sex": {}, "selectedFeatures": [{}]}})", sex, features);
}

struct Migration : HostTest {
  std::string migrate(const std::string& then_open = "") {
    // Starts the app only once, so a second call in a test is a later attempt within the same run.
    if (!phone) start();
    phone->send("OldJsonToNewJson", "MyOldJsonToNewJson");
    // Sent without waiting for the migration, so that the scene changes while it is still at work.
    if (!then_open.empty()) phone->send("Home", "LoadScene", then_open);
    const std::optional<Host::Call> status = phone->wait("_orvelDownloadDataStatus");
    return status ? Host::text_of(status->arguments.at(0)) : "no report";
  }

  static TextMap new_profile() { return Help::JsonToDictionaryWithPath(Help::character_json_path()); }
};

TEST_F(Migration, GoesThroughTheServerAndDownloadsTheBundlesWhileTheSceneChanges) {
  // The last two items have no counterpart to convert to: one is not offered any more, the other
  // lacks the folder part. They must not stop the rest.
  write(old_file, old_profile(1, {"head/b_head_a", "haircut/b_hair_a026", "top/b_tops_a022", "shoe/b_shoes_a021",
                                  "glass/withdrawn", "too short"}));
  EXPECT_EQ(migrate("Avatar Setup"), "true");

  TextMap profile = new_profile();
  EXPECT_EQ(profile.size(), 8);
  EXPECT_EQ(profile["malehead"], "b_head_a");
  EXPECT_EQ(profile["maleglasscolor"], "RGBA(0.3921569,0,1,1)");
  // A haircut is stored as one bundle file, while a suit is a folder with a file for each garment.
  EXPECT_THAT(read("bundles/" + Help::GetSaveBundleName(profile["malehaircut"])), testing::StartsWith("glTF"));
  EXPECT_THAT(listing("bundles/" + Help::GetSaveBundleName(profile["malesuit"])), testing::Contains("b_a022_tops"));
  EXPECT_EQ(settings().text("malesuit"), profile["malesuit"]);
  EXPECT_EQ(settings().integer("RESET_CHAR"), 0);
  EXPECT_EQ(CharacterProfile::instance().sex, Sex::male);
  EXPECT_THAT(faults, IsEmpty());
  EXPECT_EQ(migrate(), "false") << "the old file has gone";
}

// An item that needs the server leaves everything as it was, while a profile made of built-in
// items alone is converted without it.
TEST_F(Migration, WithTheServerDownOnlyBuiltInItemsCanBeConverted) {
  options.server = ScriptedServer::refusing_url();
  const std::string old = old_profile(0, {"haircut/g_hair_a007"});
  write(old_file, old);
  EXPECT_EQ(migrate(), "false");
  EXPECT_EQ(read(old_file), old);
  EXPECT_THAT(listing("user"), IsEmpty());

  write(old_file, old_profile(0, {"haircut/g_hair_a000"}));
  EXPECT_EQ(migrate(), "true");
  EXPECT_THAT(new_profile(),
              ElementsAre(Pair("femalehaircutcolor", "RGBA(0.3921569,0,1,1)"), Pair("femalehaircut", "g_hair_a000")));
}

TEST_F(Migration, TriesThreeTimesAndLaterOnce) {
  ScriptedServer server;
  options.server = server.url();
  write(old_file, old_profile(0, {"haircut/hair", "bottom/x_bottoms", "glass/specs"}));
  // The server keeps its requests across both runs, so these are totals: three attempts in the
  // first run and one more in the second.
  for (const int attempts : {3, 4}) {
    EXPECT_EQ(migrate(), "false");
    const auto asks = [](const auto& request) {
      // Decoded, this is "#x_bottoms#,hair,specs". The outfit comes first as one entry with its
      // parts divided by #, and the place before the first # is empty because the profile has no
      // top.
      return request.body.starts_with("res_name=%23x_bottoms%23%2Chair%2Cspecs&");
    };
    EXPECT_EQ(std::ranges::count_if(server.requests(), asks), attempts);
  }
}

TEST_F(Migration, KeepsTheOldFileUnlessTheNewOneIsWritten) {
  // The first text is cut off and cannot be parsed. The second is good, so only the blocked target
  // can make it fail.
  for (const std::string& old : {std::string("{\"sex\": 0, \"selec"), old_profile(0, {"head/g_head_a"})}) {
    write(old_file, old);
    // Writing a file below this name makes Character.json a folder, so no profile can be saved
    // there.
    write("user/Character.json/in the way", "");
    EXPECT_EQ(migrate(), "false");
    EXPECT_EQ(read(old_file), old);
  }
}

TEST_F(Migration, AStartClearsWhatAKilledRunLeftHalfDone) {
  // Yields a process id that is known to have ended. Without waitpid() the child would stay a
  // zombie, and its id would still count as in use.
  const pid_t ended = fork();
  if (ended == 0) _exit(0);
  waitpid(ended, nullptr, 0);
  // A draft's name carries the id of the process that writes it. The parent of this test is still
  // running, so its draft must survive the cleaning.
  const std::string dead = fmt::format(".draft-{}-0", ended), alive = fmt::format(".draft-{}-0", getppid());
  write("persistent/" + dead, "half a booth");
  write("user/" + dead, "half a profile");
  write("user/" + alive, "a save in another process");
  write("user/Character.json", "{}");
  write("bundles/temp/1700000000000hair_1", "half a bundle");
  write("bundles/.unpacking-suit_1/tops", "half a suit");
  // The leftovers have to be in place before this, because the cleaning is part of starting.
  start();
  EXPECT_FALSE(is_file(path("persistent/" + dead)));
  EXPECT_THAT(listing("user"), ElementsAre(alive, "Character.json"));
  EXPECT_THAT(listing("bundles/temp"), IsEmpty());
  EXPECT_FALSE(is_folder(path("bundles/.unpacking-suit_1")));
}

using Reply = ScriptedServer::Reply;

// A suit counts as whole only with all three of these, each a bundle holding an asset of the
// file's own name.
const std::vector<std::string> garments = {"b_a022_tops", "b_a022_bottoms", "b_a022_shoes"};

/// A suit's archive of those files, each made from its name.
std::string suit_of(const std::vector<std::string>& files, std::string (*made)(const std::string&) = bundle_with) {
  std::vector<ArchiveEntry> entries;
  for (const std::string& file : files) entries.push_back({file, made(file)});
  return zip_of(entries);
}

/// The server's answers for a man with a non-default haircut and top, and the bundles that they name.
struct ServedMigration {
  explicit ServedMigration(ScriptedServer& server) : server(server) { serve_bundles(); }

  // Called again after a failed attempt to put good bundles back over those that an answer has
  // spoiled.
  void serve_bundles() const {
    server.serve("hair", bundle_with("b_hair_a026"));
    server.serve("suit", suit_of(garments));
  }

  // The address twice and then the name, divided by commas. The server sends this text, the new
  // profile stores it unchanged, and the bundle's name on disk is derived from it.
  std::string value(const std::string& path, const std::string& name) const {
    return server.url(path) + "," + server.url(path) + "," + name;
  }
  std::string items() const {
    // The outfit is one item although the old profile lists garments singly. The head is not
    // listed, yet the tests expect it in the result.
    return fmt::format(R"([{{"res_name": "b_tops_a022#b_bottoms_a022#", "download_url_all": "{}"}},
                          {{"res_name": "b_hair_a026", "download_url_all": "{}"}}])",
                       value("suit", "b_a022"), value("hair", "b_hair_a026"));
  }
  std::string answer() const { return fmt::format(R"({{"code": 200, "data": {}}})", items()); }

  // Only a reference, so the server must outlive this object.
  ScriptedServer& server;
};

struct Answer {
  const char* name;
  // A function, because the addresses are known only once the server runs, and because it may
  // replace a served bundle before it answers.
  Reply (*reply)(const ServedMigration& served);
  /// What the host hears: "false" when the server's answer is of no use, "failure" when a bundle is.
  const char* status = "false";
};

// The suite takes its test names from this, so each name must be unique and made of letters and
// digits.
void PrintTo(const Answer& answer, std::ostream* out) { *out << answer.name; }

Reply with_body(const std::string& body) { return ScriptedServer::reply(body); }

// The first entries spoil the list of items or its delivery. From BrokenBundle on the list is good
// and one of the bundles it names is not.
const Answer answers_without_items[] = {
    {"Garbage", [](auto&) { return with_body("<html>Service Unavailable</html>"); }},
    {"Empty", [](auto&) { return with_body(""); }},
    {"DataNull", [](auto&) { return with_body(R"({"code": 200, "data": null})"); }},
    {"DataText", [](auto&) { return with_body(R"({"code": 200, "data": "x"})"); }},
    {"CodeAsTextWithJunkItems", [](auto&) { return with_body(R"({"code": "200", "data": [1, "x", null, {}]})"); }},
    {"OddItems",
     [](auto&) {
       // One item has the right name but no usable address, the other has an array and a number
       // where texts belong.
       return with_body(R"({"code": 200, "data": [{"res_name": "b_hair_a026", "download_url_all": "not a url"},
                                                  {"res_name": ["b_hair_a026"], "download_url_all": 7}]})");
     }},
    {"DeepNesting",
     [](auto&) {
       // Well-formed but 100,000 levels deep, so code that recursed once for each level could
       // exhaust the stack.
       return with_body(R"({"code": 200, "data": )" + std::string(100'000, '[') + std::string(100'000, ']') + "}");
     }},
    {"Nul",
     [](const ServedMigration& served) {
       std::string body = served.answer();
       // The offset of 6 puts the zero byte right after "b_hair", inside the item's name. The
       // string keeps its full length, so the rest of the body is still sent.
       body.insert(body.find("b_hair_a026") + 6, 1, '\0');
       return with_body(body);
     }},
    {"BadUtf8",
     [](const ServedMigration& served) {
       std::string body = served.answer();
       // The first byte announces a two-byte character, but the second is a plain "(" and cannot
       // continue it.
       body.insert(body.find("b_hair_a026") + 6, "\xC3\x28");
       return with_body(body);
     }},
    {"ServerError", [](const ServedMigration& served) { return ScriptedServer::reply(served.answer(), "500 Oops"); }},
    {"CutShort", [](const ServedMigration& served) { return with_body(served.answer()).cut(20); }},
    {"Stall", [](const ServedMigration& served) { return with_body(served.answer()).holding_back(20); }},
    {"Trickle", [](const ServedMigration& served) { return with_body(served.answer()).trickling_after(20); }},
    {"BrokenBundle",
     [](const ServedMigration& served) {
       // The transfer itself is complete, so only looking into the 40 bytes shows that the bundle
       // is broken.
       served.server.serve("hair", with_body(bundle_with("b_hair_a026").substr(0, 40)));
       return with_body(served.answer());
     },
     "failure"},
    {"SuitOfAReadme",
     [](const ServedMigration& served) {
       served.server.serve("suit", zip_of({{"readme.txt", "Wear it well."}}));
       return with_body(served.answer());
     },
     "failure"},
    {"SuitOfGarbageMembers",
     [](const ServedMigration& served) {
       // The archive and its file names are right, and only the contents are no bundles.
       served.server.serve("suit", suit_of(garments, [](const std::string&) { return std::string(5000, '\x9C'); }));
       return with_body(served.answer());
     },
     "failure"},
    {"SuitWithTheTopAlone",
     [](const ServedMigration& served) {
       // What is there is good, but two garments are missing, so the suit must not be kept as
       // complete.
       served.server.serve("suit", suit_of({"b_a022_tops"}));
       return with_body(served.answer());
     },
     "failure"},
    {"GlassesAsTheHair",
     [](const ServedMigration& served) {
       // A readable bundle, but of another kind of item than the one asked for.
       served.server.serve("hair", bundle_with("b_glasses_a001"));
       return with_body(served.answer());
     },
     "failure"},
    {"TricklingHair",
     [](const ServedMigration& served) {
       served.server.serve("hair", with_body(bundle_with("b_hair_a026")).trickling_after(100));
       return with_body(served.answer());
     },
     "failure"},
    {"HairAnnouncedTooLarge",
     [](const ServedMigration& served) {
       // Announces 1 GiB and sends one small bundle.
       served.server.serve("hair",
                           Reply{"HTTP/1.1 200 OK\r\nContent-Length: 1073741824\r\n\r\n" + bundle_with("b_hair_a026")});
       return with_body(served.answer());
     },
     "failure"},
    {"HairTooLargeWithoutLength",
     [](const ServedMigration& served) {
       // 260 MiB with no length announced, so the size shows only while the bytes arrive.
       served.server.serve("hair", ScriptedServer::without_length(bundle_of_size("b_hair_a026", 260 << 20)));
       return with_body(served.answer());
     },
     "failure"},
    {"AnotherHair",
     [](const ServedMigration& served) {
       // Even a good haircut is refused when its number is not the one asked for.
       served.server.serve("hair", bundle_with("b_hair_a024"));
       return with_body(served.answer());
     },
     "failure"},
};

/// Whether what has that name in the bundle folder is whole and what its name says.
bool is_whole_item(const std::string& folder, const std::string& name) {
  // A suit is a folder and needs every garment; anything else has to be the one haircut that the
  // server offers, so an unexpected name counts as not whole.
  if (name.starts_with("b_a022_")) {
    return std::ranges::all_of(garments, [&](const std::string& garment) {
      const std::shared_ptr<Bundle> bundle = Bundle::open(folder + name + "/" + garment);
      return bundle && bundle->load<Asset>(garment);
    });
  }
  const std::shared_ptr<Bundle> bundle = Bundle::open(folder + name);
  return name.starts_with("b_hair_a026_") && bundle && bundle->load<Asset>("b_hair_a026");
}

struct MigrationAnswers : Migration, testing::WithParamInterface<Answer> {};

TEST_P(MigrationAnswers, WithoutUsableItemsKeepTheOldProfileAndTheNextGoodAnswerCompletesIt) {
  ScriptedServer server;
  const ServedMigration served(server);
  options.server = server.url();
  const std::string old = old_profile(1, {"haircut/b_hair_a026", "top/b_tops_a022", "head/b_head_a"});
  write(old_file, old);
  // Started here rather than by migrate(), so that the limits below are in force before the first
  // request.
  start();
  // Short limits let the stalled and trickling replies fail within a fraction of a second.
  http().limits.stall_timeout = std::chrono::milliseconds(100);
  http().limits.low_speed_limit = 1000;
  http().limits.low_speed_time = std::chrono::milliseconds(300);

  server.serve("v1/get_old2new_data", GetParam().reply(served));
  // Taken before the migration, to tell the bundles that came with the app from those downloaded
  // later.
  const std::vector<std::string> built_in = listing("bundles");
  EXPECT_EQ(migrate(), GetParam().status);
  EXPECT_EQ(read(old_file), old);
  EXPECT_THAT(listing("bundles/temp"), IsEmpty());
  // A failed run may keep a bundle that did arrive, but only a whole one. Where just the hair is
  // spoiled, for example, the suit may stay.
  for (const std::string& name : listing("bundles")) {
    if (std::ranges::count(built_in, name) == 0 && name != "temp") {
      EXPECT_TRUE(is_whole_item(path("bundles/"), name)) << name;
    }
  }

  // The suit's folder as an earlier version kept it, from an archive that held the top alone.
  const std::string suit_folder = "bundles/" + Help::GetSaveBundleName(served.value("suit", "b_a022"));
  // Only where the failed run left no suit: the next run then has to replace an incomplete folder
  // instead of taking it as already downloaded.
  if (!is_folder(path(suit_folder))) write(suit_folder + "/b_a022_tops", bundle_with("b_a022_tops"));
  served.serve_bundles();
  server.serve("v1/get_old2new_data", served.answer());
  // Lets go of a reply that is still being held back, as in the Stall case.
  server.release();
  EXPECT_EQ(migrate(), "true");
  EXPECT_FALSE(is_file(path(old_file)));
  TextMap profile = new_profile();
  EXPECT_EQ(profile["malehead"], "b_head_a");
  EXPECT_EQ(profile["malehaircut"], served.value("hair", "b_hair_a026"));
  EXPECT_EQ(profile["malesuit"], served.value("suit", "b_a022"));
  EXPECT_TRUE(Bundle::open(path("bundles/" + Help::GetSaveBundleName(profile["malehaircut"]))));
  for (const std::string& name : listing("bundles")) {
    if (std::ranges::count(built_in, name) == 0 && name != "temp") {
      EXPECT_TRUE(is_whole_item(path("bundles/"), name)) << name;
    }
  }
  EXPECT_THAT(listing("bundles/temp"), IsEmpty());
}

/// When the user saves an avatar before the migration is done.
enum class Saved { after_a_bundle_failed, after_the_server_was_down, while_the_server_is_asked };

struct SavesBeforeTheMigrationEnds : Migration, testing::WithParamInterface<Saved> {};

TEST_P(SavesBeforeTheMigrationEnds, AreNeverReplacedAndGetTheirBundles) {
  ScriptedServer server;
  const ServedMigration served(server);
  options.server = server.url();
  write(old_file, old_profile(1, {"haircut/b_hair_a026", "top/b_tops_a022", "head/b_head_a"}));
  const std::string api = "v1/get_old2new_data";
  // The user dresses the avatar anew, keeping the hair that has yet to come.
  const std::string saved = write_json({{"malehead", "b_head_a"},
                                        {"malehaircut", served.value("hair", "b_hair_a026")},
                                        {"maleglass", "b_glasses_a000"}});

  if (GetParam() == Saved::while_the_server_is_asked) {
    // The answer stays incomplete until release(), which holds the migration open while the user
    // saves.
    server.serve(api, ScriptedServer::reply(served.answer()).holding_back(1));
    start();
    // Sent directly, because migrate() would wait for a status that cannot come yet.
    phone->send("OldJsonToNewJson", "MyOldJsonToNewJson");
    const auto asked = [&] { return std::ranges::count(server.requests(), api, &ScriptedServer::Request::path) > 0; };
    // Bounded by real time, as the request reaches the server independently of the frames.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!asked() && std::chrono::steady_clock::now() < limit) phone->frame(0);
    ASSERT_TRUE(asked());
    write("user/Character.json", saved);
    server.release();
    const std::optional<Host::Call> status = phone->wait("_orvelDownloadDataStatus");
    ASSERT_TRUE(status);
    EXPECT_EQ(Host::text_of(status->arguments.at(0)), "true");
  } else {
    if (GetParam() == Saved::after_a_bundle_failed) {
      server.serve(api, served.answer());
      server.serve("hair", ScriptedServer::reply(bundle_with("b_hair_a026")).cut(10));
      EXPECT_EQ(migrate(), "failure");
      // After "failure" the new profile is already written and names the hair whose bundle did not
      // arrive. After "false", in the other branch, no profile exists yet.
      EXPECT_EQ(new_profile()["malehaircut"], served.value("hair", "b_hair_a026"));
    } else {
      server.serve(api, ScriptedServer::reply("busy", "503 Service Unavailable"));
      EXPECT_EQ(migrate(), "false");
      EXPECT_THAT(listing("user"), IsEmpty());
    }
    // The save falls between the two attempts, so the second one finds a profile that is not its
    // own.
    write("user/Character.json", saved);
    served.serve_bundles();
    server.serve(api, served.answer());
    EXPECT_EQ(migrate(), "true");
  }
  EXPECT_EQ(read("user/Character.json"), saved);
  EXPECT_FALSE(is_file(path(old_file)));
  // The saved profile still names this hair, so its bundle must be fetched although the profile
  // itself is left alone.
  EXPECT_TRUE(is_whole_item(path("bundles/"), Help::GetSaveBundleName(served.value("hair", "b_hair_a026"))));
  EXPECT_EQ(migrate(), "false") << "the old file has gone";
  EXPECT_EQ(read("user/Character.json"), saved);
}

std::string name_of_route(const testing::TestParamInfo<Saved>& info) {
  // Indexed by the value of Saved, so the order must follow the enum: after_a_bundle_failed is 0
  // and gives the first name.
  constexpr const char* names[] = {"AfterABundleFailed", "AfterTheServerWasDown", "WhileTheServerIsAsked"};
  return names[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(, SavesBeforeTheMigrationEnds,
                         testing::Values(Saved::after_a_bundle_failed, Saved::after_the_server_was_down,
                                         Saved::while_the_server_is_asked),
                         name_of_route);

INSTANTIATE_TEST_SUITE_P(, MigrationAnswers, testing::ValuesIn(answers_without_items),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace Zandory
