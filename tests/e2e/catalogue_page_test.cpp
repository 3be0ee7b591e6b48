/*
 * Opens the editor's catalogue pages against a server whose replies each test writes itself, and
 * checks what is listed, stored, coloured, downloaded or refused. A page's list travels from the
 * reply, or from a cached file under persistent/, into the page's child objects. An item's own
 * file goes from the server into bundles/. Replies can be held back until release(), which lets a
 * test look at a page or a download halfway. The table at the end feeds one broken or odd reply
 * after another to the hair and suit pages.
 */
#include "assets/bundle_names.h"
#include "editor/catalogue/feature_page.h"
#include "platform/core/text.h"
#include "platform/net/http.h"
#include "support/archives.h"
#include "support/catalogue_lists.h"
#include "support/editor_test.h"
#include "support/glb.h"
#include "support/scripted_server.h"

namespace Zandory {
namespace {

using namespace UI::Setup;
using namespace std::chrono_literals;
using testing::Contains;

/// The editor against a server that says exactly what the test wants.
struct CataloguePages : EditorTest {
  CataloguePages() {
    options.server = server.url();
    server.serve("icon", std::string(text_of(encode_png(Image({4, 4}, white)))));
  }

  JsonValue entry(const std::string& name, const JsonValue& changes = JsonValue::object()) const {
    JsonValue entry = {{"res_name", name},
                       {"icon_url", server.url("icon")},
                       {"download_url_all", "ios," + server.url(name)},
                       {"lock_type", "0"},
                       {"last_sup_app_version", "1.0"}};
    // The given fields replace the defaults above, which describe an item that is open to all and
    // runs on version 1.0.
    entry.update(changes);
    return entry;
  }

  // A cached file holds this same shape as the data of a reply, so tests write it straight into
  // persistent/.
  static JsonValue list_of(const std::vector<JsonValue>& entries) { return {{"info", entries}}; }
  static ScriptedServer::Reply reply_with(const std::vector<JsonValue>& entries) {
    return ScriptedServer::reply(write_json({{"code", 200}, {"data", list_of(entries)}}));
  }

  static std::vector<std::string> items_of(const char* page) {
    std::vector<std::string> names;
    for (const Ref<Object>& item : shown(page).children()) names.push_back(item->name);
    return names;
  }

  static bool offers_retry(const std::string& item) {
    const auto& toggle = *shown(item).get<UI::ThumbnailToggle>();
    return is_shown(item + "/Download") && toggle.statusImage->texture == toggle.retrySprite;
  }

  [[nodiscard]] bool download_ends(const std::string& item) {
    // True for a failed download as well as a finished one; the caller has to check which it was.
    return until([&] { return !shown(item).get<ItemWidget>()->isDownLoading; });
  }

  ScriptedServer server;
  const std::string parts = ZandoryInterface::GET_BODY_LIST_INFO, suits = ZandoryInterface::GET_SUIT_LIST_INFO;
};

TEST_F(CataloguePages, APartsCacheWinsOverTheReplyButABrokenOneAndTheSuitsDoNot) {
  const std::string cached = write_json(list_of({entry("cached")}));
  // The space in front makes the file differ from what the editor writes. Once it is gone, the
  // page has read the cache and stored the list again.
  write("persistent/femalehaircutjsonData.json", " " + cached);
  // Cut after 20 characters, this is no longer valid JSON, so the page has to fall back on the
  // reply.
  write("persistent/femaleheadjsonData.json", cached.substr(0, 20));
  write("persistent/femalesuitjsonData.json", cached);
  for (const std::string& request : {parts, suits}) server.serve(request, reply_with({entry("fresh")}));

  ASSERT_TRUE(open_editor());
  ASSERT_TRUE(until([&] { return read("persistent/femalehaircutjsonData.json") == cached; }));
  EXPECT_THAT(items_of("haircut"), ElementsAre("cached"));

  tap("Face");
  EXPECT_TRUE(listed("fresh"));
  EXPECT_THAT(read("persistent/femaleheadjsonData.json"), HasSubstr("fresh"));

  phone->send("Top bar", "SelectCloth");
  ASSERT_TRUE(listed("fresh"));
  EXPECT_THAT(items_of("suit"), ElementsAre("fresh"));
  phone->frames(62);
  EXPECT_THAT(read("persistent/femalesuitjsonData.json"), HasSubstr("fresh"));
}

TEST_F(CataloguePages, BadEntriesAreSkippedAndAReplyForAHiddenPageBuildsNothing) {
  // Of these five, the null lock type and the bare 7 are skipped with a fault each. The entry
  // without a download address becomes a heading that shows its name.
  server.serve(parts, reply_with({entry("first"), entry("bad", {{"lock_type", nullptr}}), 7,
                                  entry("title", {{"download_url_all", ""}}), entry("last")})
                          .holding_back(1));
  ASSERT_TRUE(open_editor());
  EXPECT_TRUE(is_shown("Loading"));
  const Object& hair_page = shown("haircut");
  phone->send("Top bar", "SelectCloth");
  // The reply becomes whole only now, when the hair page is already hidden. Its list is still
  // stored, and the second start below builds the page.
  server.release();
  ASSERT_TRUE(until([&] { return !read("persistent/femalehaircutjsonData.json").empty(); }));
  EXPECT_EQ(hair_page.child_count(), 0);

  start();
  ASSERT_TRUE(open_editor());
  EXPECT_THAT(items_of("haircut"), ElementsAre("first", "Heading", "last"));
  EXPECT_EQ(shown("Heading/Title").get<Label>()->text, "title");
  EXPECT_THAT(faults, ElementsAre(HasSubstr("\"bad\""), HasSubstr("entry 7")));
}

TEST_F(CataloguePages, ASuitOpensByItsLockType) {
  // With 5 friends, type 2 opens when the status is a whole number up to 5, be it text or number.
  // So "5" and 4 open, while "6", "4.5" and "many" stay locked. Type 0 is open, and types 1 and 3
  // are locked.
  const std::vector<std::tuple<const char*, JsonValue, bool>> cases = {
      {"0", "", true},   {"1", "0", false},   {"2", "5", true},     {"2", 4, true},
      {"2", "6", false}, {"2", "4.5", false}, {"2", "many", false}, {"3", "0", false}};
  std::vector<JsonValue> entries;
  for (const auto& [type, status, open] : cases) {
    entries.push_back(entry(std::to_string(entries.size()), {{"lock_type", type}, {"lock_status", status}}));
  }
  server.serve(suits, reply_with(entries));
  start();
  phone->bridge.answer("_getFriendsCount", "5");
  ASSERT_TRUE(open_editor("Select Clothes"));
  ASSERT_TRUE(listed("4"));
  for (int i = 0; const auto& [type, status, open] : cases) {
    EXPECT_EQ(is_shown(std::to_string(i++) + "/Lock"), !open) << type << " " << status;
  }
  // Item 4 is the one that asks for 6 friends. Tapping it tells the host the page and the lock
  // type, here 2.
  tap("4");
  EXPECT_THAT(new_reports(), Contains("_orvelFeatureItemLockToNative(suit, 2)"));
}

TEST_F(CataloguePages, TheColourPanelFollowsTheChosenIris) {
  server.serve(parts,
               reply_with({entry("eyes_a000", {{"is_color", "1"}}), entry("g_glasses_a000", {{"is_color", "1"}})}));
  ASSERT_TRUE(open_editor());
  EXPECT_TRUE(is_shown("Colours"));
  tap("Face");
  EXPECT_FALSE(is_shown("Colours"));
  tap("Iris");
  ASSERT_TRUE(listed("eyes_a000"));
  EXPECT_TRUE(is_shown("Colours"));
  phone->frame();
  // Both items say that they have colours, yet the panel closes for the glasses, so the flag alone
  // does not decide.
  tap("g_glasses_a000");
  EXPECT_FALSE(is_shown("Colours"));
}

TEST_F(CataloguePages, APageWithoutColoursLeavesNoSwatchesOfAnotherPart) {
  JsonValue hair = list_of({entry("g_hair_a000")});
  hair["color"] = JsonValue::array();
  for (const int red : {10, 120, 240}) hair["color"].push_back({{"r", red}, {"g", 20}, {"b", 30}, {"a", 255}});
  write("persistent/femalehaircutjsonData.json", write_json(hair));
  write("persistent/femaleeyeballjsonData.json", write_json(list_of({entry("eyes_a000", {{"is_color", "1"}})})));
  server.serve(parts, reply_with({entry("other")}));

  ASSERT_TRUE(open_editor());
  ASSERT_TRUE(until([] { return shown("Swatches/Row").child_count() == 3; }));
  EXPECT_TRUE(is_shown("Colours/Background"));
  tap("Iris");
  ASSERT_TRUE(listed("eyes_a000"));
  EXPECT_TRUE(is_shown("Colours"));
  // The iris page brings no colour list. Its panel is open, but the three swatches of the hair
  // must be gone, and the background with them.
  EXPECT_EQ(shown("Swatches/Row").child_count(), 0);
  EXPECT_FALSE(is_shown("Colours/Background"));
}

TEST_F(CataloguePages, ASwatchColoursThePartOfItsPageAlsoWhileThePageLoads) {
  const auto colored = [&](const std::string& item, int red) {
    JsonValue list = list_of({entry(item)});
    list["color"] = {{{"r", red}, {"g", 20}, {"b", 30}, {"a", 255}}, {{"r", red}, {"g", 90}, {"b", 30}, {"a", 255}}};
    return list;
  };
  write("persistent/femalehaircutjsonData.json", write_json(colored("g_hair_a000", 200)));
  server.serve(parts,
               ScriptedServer::reply(write_json({{"code", 200}, {"data", colored("brows", 40)}})).holding_back(1));
  ASSERT_TRUE(open_editor());
  ASSERT_TRUE(until([] { return shown("Swatches/Row").child_count() == 2; }));
  const std::optional<std::string> hair_color = settings().text("femalehaircutcolor");

  tap("Brows");
  // While the brows load, the panel is open but empty; a hair swatch left there could be tapped
  // and would colour the wrong part.
  EXPECT_TRUE(is_shown("Loading") && is_shown("Colours"));
  EXPECT_EQ(shown("Swatches/Row").child_count(), 0);
  server.release();
  ASSERT_TRUE(listed("brows"));
  ASSERT_EQ(shown("Swatches/Row").child_count(), 2);
  // Given a name of its own so that tap() can find this one swatch.
  shown("Swatches/Row").child(1)->name = "Picked";
  tap("Picked");
  // The second swatch, divided by 255: 40 gives 0.157, 90 gives 0.353 and 30 gives 0.118.
  EXPECT_EQ(settings().text("femaleeyebrowcolor"), "RGBA(0.157, 0.353, 0.118, 1.000)");
  EXPECT_EQ(settings().text("femalehaircutcolor"), hair_color);
}

TEST_F(CataloguePages, AFailedSuitOffersRetryAndIsNeverShownAsDownloaded) {
  const std::vector<ArchiveEntry> garments = {{"robe_tops", bundle_with("robe_tops")},
                                              {"robe_bottoms", bundle_with("robe_bottoms")},
                                              {"robe_shoes", bundle_with("robe_shoes")}};
  const std::string archive = zip_of(garments);
  server.serve(suits, reply_with({entry("robe"), entry("../out")}));
  ASSERT_TRUE(open_editor("Select Clothes"));
  ASSERT_TRUE(listed("robe"));
  const std::string saved_as = "bundles/" + shown("robe").get<ItemWidget>()->assetBundleSaveName;

  const auto whole = ScriptedServer::reply(archive);
  // Four ways to fail: an error status, an archive cut short, a body that is no archive, and a
  // sound archive with one garment out of three. None may leave a folder or an archive behind, or
  // the suit could pass for downloaded.
  for (const auto& bad : {ScriptedServer::reply("gone", "404 Not Found"), whole.cut(9), ScriptedServer::reply("no zip"),
                          ScriptedServer::reply(zip_of({garments[0]}))}) {
    server.serve("robe", bad);
    tap("robe");
    ASSERT_TRUE(download_ends("robe"));
    EXPECT_TRUE(offers_retry("robe"));
    EXPECT_FALSE(is_folder(path(saved_as)) || is_file(path(saved_as + ".zip")));
  }
  server.serve("robe", whole);
  tap("robe");
  ASSERT_TRUE(download_ends("robe"));
  EXPECT_FALSE(is_shown("robe/Download") || is_file(path(saved_as + ".zip")));
  EXPECT_EQ(read(saved_as + "/robe_tops"), bundle_with("robe_tops"));

  // A name that would lead out of the bundle folder has no save name, and must not stand for the folder itself.
  shown("suit").child(1)->name = "hostile";
  ASSERT_TRUE(listed("hostile"));
  tap("hostile");
  EXPECT_TRUE(is_shown("hostile/Download"));
  EXPECT_THAT(faults, Contains(HasSubstr("names no bundle")));
}

TEST_F(CataloguePages, AnItemStoredBrokenIsOfferedForDownloadAndComesWhole) {
  server.serve(parts, reply_with({entry("half")}));
  server.serve("half", bundle_with("half"));
  const std::string saved_as = "bundles/" + Help::GetItemResSaveNameWith(server.url("half"), "half");
  write(saved_as, bundle_with("half").substr(0, 40));  // As an older version kept a download cut short.

  // A file under the right name is not enough to count as downloaded: this one has 40 bytes, so
  // the item must still offer its download.
  ASSERT_TRUE(open_editor());
  ASSERT_TRUE(listed("half"));
  EXPECT_TRUE(is_shown("half/Download"));
  tap("half");
  ASSERT_TRUE(download_ends("half"));
  EXPECT_FALSE(is_shown("half/Download"));
  EXPECT_EQ(read(saved_as), bundle_with("half"));
}

TEST_F(CataloguePages, LosingTheNetworkTurnsOnlyRunningDownloadsToRetry) {
  server.serve(parts, reply_with({entry("done"), entry("slow"), entry("new", {{"last_sup_app_version", "9.0"}})}));
  server.serve("done", bundle_with("done"));
  // Half of the 20000 bytes are held back, so the progress stops at exactly 0.5 and the download
  // is still running when the network goes.
  server.serve("slow", ScriptedServer::reply(bundle_of_size("slow", 20000)).holding_back(10000));
  ASSERT_TRUE(open_editor());
  ASSERT_TRUE(listed("done") && listed("slow") && listed("new"));
  // This item asks for version 9.0, so the tap is answered with a report to the host.
  tap("new");
  EXPECT_THAT(new_reports(), Contains("_orvelFeatureInvariant()"));
  tap("done");
  ASSERT_TRUE(download_ends("done"));
  tap("slow");
  ASSERT_TRUE(until([] { return shown("slow/Download/Disc/Glyph/Progress").get<Picture>()->fill == 0.5f; }));

  set_online(false);
  EXPECT_TRUE(offers_retry("slow"));
  EXPECT_FALSE(is_shown("done/Download"));
  EXPECT_EQ(settings().text("femalehaircut"), "g_hair_a000");

  set_online(true);
  tap("slow");
  server.release();
  EXPECT_TRUE(until([] { return !is_shown("slow/Download"); }));
}

/// A reply to both pages, made from a whole list of one item, "fine".
TEST_F(CataloguePages, TheSkinPaletteOffersRetryWhenItsRequestFailsOnline) {
  // The request itself succeeds, but its body is not JSON. The page shows the same retry panel as
  // without a network.
  server.serve(parts, ScriptedServer::reply("<html>"));
  ASSERT_TRUE(open_editor());
  tap("Skin");
  ASSERT_TRUE(until([&] { return is_shown("Offline"); }));
  EXPECT_THAT(items_of("skincolor"), IsEmpty());

  // For the skin page the list holds plain colours and no named items.
  const JsonValue swatch = {{"r", 200}, {"g", 150}, {"b", 120}, {"a", 255}};
  server.serve(parts, ScriptedServer::reply(write_json({{"code", 200}, {"data", {{"info", {swatch, swatch}}}}})));
  tap("Offline/Retry");
  EXPECT_TRUE(until([&] { return items_of("skincolor").size() == 2; }));
  EXPECT_FALSE(is_shown("Offline"));
}

// One row of the table below. The function gets a good list with a single item and spoils it; rows
// that leave out the last fields expect no items and no particular fault.
struct PageReply {
  const char* name;
  std::function<ScriptedServer::Reply(const JsonValue& list)> reply;
  /// What the pages show of it; nothing means that they offer retry.
  std::vector<std::string> items;
  /// A fault logged on the way.
  const char* fault = nullptr;
};

// GoogleTest finds this by its name and prints the row's name with it, where it would otherwise
// dump the bytes of the struct.
void PrintTo(const PageReply& reply, std::ostream* out) { *out << reply.name; }

ScriptedServer::Reply with_data(const JsonValue& data) {
  return ScriptedServer::reply(write_json({{"code", 200}, {"data", data}}));
}

const PageReply page_replies[] = {
    {"Garbage", [](const JsonValue&) { return ScriptedServer::reply("<html>"); }},
    {"Empty", [](const JsonValue&) { return ScriptedServer::reply(""); }},
    {"NullData", [](const JsonValue&) { return with_data(nullptr); }},
    {"TextData", [](const JsonValue&) { return with_data("x"); }},
    {"InfoNotAList",
     [](const JsonValue&) {
       return with_data({{"info", "x"}});
     }},
    {"CodeAsText",
     [](const JsonValue& list) {
       // A code given as text is accepted like the number.
       return ScriptedServer::reply(write_json({{"code", "200"}, {"data", list}}));
     },
     {"fine"}},
    {"OddItems",
     [](const JsonValue& list) {
       JsonValue odd = list;
       // A number, a text, a null, an empty object, an object whose name is no text, and an empty
       // list. The good item must survive all six.
       for (const JsonValue& item : {JsonValue(7), JsonValue("x"), JsonValue(), JsonValue::object(),
                                     JsonValue({{"res_name", {"a", "b"}}}), JsonValue::array()}) {
         odd["info"].push_back(item);
       }
       return with_data(odd);
     },
     {"fine"}},
    {"TooManyItems",
     [](const JsonValue& list) {
       return with_data({{"info", JsonValue(2'001, list["info"][0])}});
     },
     {},
     "list of 2001 items is refused"},
    {"DeepNesting",
     [](const JsonValue&) {
       // Valid JSON, but 100,000 lists deep; a reader that calls itself for each level could run
       // out of stack.
       return ScriptedServer::reply(R"({"code":200,"data":)" + std::string(100'000, '[') + std::string(100'000, ']') +
                                    "}");
     }},
    {"ThreeMillionEntries",
     [](const JsonValue&) {
       return ScriptedServer::reply(R"({"code":200,"data":{"info":[)" + many_entries(3'000'000) + "]}}");
     }},
    {"Nul",
     [](const JsonValue& list) {
       // A whole reply, then a zero byte and rubbish. A reader that stops at the zero would accept
       // it. The byte is built by count because a literal "\0" would be taken as an empty string.
       return ScriptedServer::reply(write_json({{"code", 200}, {"data", list}}) + std::string(1, '\0') + "{{");
     }},
    {"BadUtf8",
     [](const JsonValue& list) {
       // The byte FF cannot occur in UTF-8. The entire reply is refused, not just the one name.
       return ScriptedServer::reply(replace_all(write_json({{"code", 200}, {"data", list}}), "fine", "fi\xFFne"));
     }},
    {"ServerError",
     [](const JsonValue& list) {
       // The body is good here, so the status alone has to cause the refusal.
       return ScriptedServer::reply(write_json({{"code", 200}, {"data", list}}), "500 Internal Server Error");
     }},
    {"Truncated", [](const JsonValue& list) { return with_data(list).cut(5); }},
    {"Stall", [](const JsonValue& list) { return with_data(list).holding_back(5); }},
    {"Trickle", [](const JsonValue& list) { return with_data(list).trickling_after(20); }},
    {"LongerThanAnyCatalogue",
     [](const JsonValue& list) {
       JsonValue item = list["info"][0];
       item["icon_url"] = std::string(9'000, 'u');
       // 1,999 items stay below the 2,001 that are refused for their number, so the length has to
       // decide: their icon addresses alone make about 18 million characters.
       return with_data({{"info", JsonValue(1'999, item)}});
     }},
    {"TextLongerThanAnyName",
     [](const JsonValue& list) {
       JsonValue long_named = list;
       long_named["info"][0]["res_name"] = std::string(100'000, 'n');
       return with_data(long_named);
     }},
};

struct CatalogueReplies : CataloguePages, testing::WithParamInterface<PageReply> {
  CatalogueReplies() { options.verbose = false; }  // The log would hold a copy of each reply, 126 MB at most.

  /// Whether the page comes to show the items expected, or to offer retry.
  [[nodiscard]] bool settles(const char* page) {
    const std::vector<std::string>& expected = GetParam().items;
    return until([&] { return expected.empty() ? is_shown("Offline") : items_of(page) == expected; });
  }

  /// Nothing of the reply is left in temp/ or beside the folders of the data.
  void expect_no_strays() const {
    EXPECT_THAT(listing("bundles/temp"), IsEmpty());
    for (const std::string& name : listing("")) {
      EXPECT_THAT(name, testing::AnyOf("persistent", "user", "bundles", "server-port"));
    }
  }
};

TEST_P(CatalogueReplies, LeaveThePagesShowingWhatIsWholeOrOfferingRetry) {
  const PageReply& page_reply = GetParam();
  const ScriptedServer::Reply bad = page_reply.reply(list_of({entry("fine")}));
  for (const std::string& request : {parts, suits}) server.serve(request, bad);
  start();
  // Short limits, so that the replies that stall or trickle fail within the test's time: 100 ms
  // without data, or 300 ms below 1000 bytes a second.
  http().limits.stall_timeout = 100ms;
  http().limits.low_speed_limit = 1000;
  http().limits.low_speed_time = 300ms;
  ASSERT_TRUE(open_editor());
  // Drops the reports made while opening, so that the check for none further down covers the pages
  // alone.
  new_reports();

  for (const char* page : {"haircut", "suit"}) {
    if (page == std::string("suit")) phone->send("Top bar", "SelectCloth");
    ASSERT_TRUE(settles(page)) << page;
    // About one more second, in which a late result could still change the page or write a file.
    phone->frames(62);
    EXPECT_FALSE(is_shown("Loading")) << page;
    EXPECT_EQ(is_shown("Offline"), page_reply.items.empty()) << page;
    EXPECT_THAT(items_of(page), testing::ElementsAreArray(page_reply.items)) << page;
    // Only a list that was shown may be cached; a stored bad one would come back at the next
    // start.
    EXPECT_EQ(is_file(path(fmt::format("persistent/female{}jsonData.json", page))), !page_reply.items.empty());
  }
  EXPECT_THAT(new_reports(), IsEmpty());
  if (page_reply.fault) {
    EXPECT_THAT(faults, Contains(HasSubstr(page_reply.fault)));
  }
  expect_no_strays();

  // Pages that show items offer no retry, so the rest applies only to refused replies. The suit
  // page is the open one by now, so only its request is given a good reply.
  if (!page_reply.items.empty()) return;
  server.serve(suits, reply_with({entry("fine")}));
  tap("Offline/Retry");
  EXPECT_TRUE(listed("fine"));
  EXPECT_FALSE(is_shown("Offline"));
}

// GoogleTest allows only letters, digits and underscores in these names and wants each to be
// unique, which limits how rows may be named.
INSTANTIATE_TEST_SUITE_P(, CatalogueReplies, testing::ValuesIn(page_replies),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace Zandory
