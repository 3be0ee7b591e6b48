#include "editor/catalogue/feature_page.h"
#include "support/archives.h"
#include "support/editor_test.h"
#include "support/glb.h"
#include "support/scripted_server.h"

namespace Zandory {
namespace {

using namespace UI::Setup;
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
    entry.update(changes);
    return entry;
  }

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
    return until([&] { return !shown(item).get<ItemWidget>()->isDownLoading; });
  }

  ScriptedServer server;
  const std::string parts = ZandoryInterface::GET_BODY_LIST_INFO, suits = ZandoryInterface::GET_SUIT_LIST_INFO;
};

TEST_F(CataloguePages, APartsCacheWinsOverTheReplyButABrokenOneAndTheSuitsDoNot) {
  const std::string cached = write_json(list_of({entry("cached")}));
  write("persistent/femalehaircutjsonData.json", " " + cached);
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
  server.serve(parts, reply_with({entry("first"), entry("bad", {{"lock_type", nullptr}}), 7,
                                  entry("title", {{"download_url_all", ""}}), entry("last")})
                          .holding_back(1));
  ASSERT_TRUE(open_editor());
  EXPECT_TRUE(is_shown("Loading"));
  const Object& hair_page = shown("haircut");
  phone->send("Top bar", "SelectCloth");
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
  EXPECT_EQ(shown("Swatches/Row").child_count(), 0);
  EXPECT_FALSE(is_shown("Colours/Background"));
}

TEST_F(CataloguePages, AFailedSuitOffersRetryAndIsNeverShownAsDownloaded) {
  const std::string archive = zip_of({{"tops", "cloth"}});
  server.serve(suits, reply_with({entry("robe"), entry("../out")}));
  ASSERT_TRUE(open_editor("Select Clothes"));
  ASSERT_TRUE(listed("robe"));
  const std::string saved_as = "bundles/" + shown("robe").get<ItemWidget>()->assetBundleSaveName;

  const auto whole = ScriptedServer::reply(archive);
  for (const auto& bad :
       {ScriptedServer::reply("gone", "404 Not Found"), whole.cut(9), ScriptedServer::reply("no zip")}) {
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
  EXPECT_EQ(read(saved_as + "/tops"), "cloth");

  // A name that would lead out of the bundle folder has no save name, and must not stand for the folder itself.
  shown("suit").child(1)->name = "hostile";
  ASSERT_TRUE(listed("hostile"));
  tap("hostile");
  EXPECT_TRUE(is_shown("hostile/Download"));
  EXPECT_THAT(faults, Contains(HasSubstr("names no bundle")));
}

TEST_F(CataloguePages, LosingTheNetworkTurnsOnlyRunningDownloadsToRetry) {
  server.serve(parts, reply_with({entry("done"), entry("slow"), entry("new", {{"last_sup_app_version", "9.0"}})}));
  server.serve("done", bundle_with("done"));
  server.serve("slow", ScriptedServer::reply(bundle_of_size("slow", 20000)).holding_back(10000));
  ASSERT_TRUE(open_editor());
  ASSERT_TRUE(listed("done") && listed("slow") && listed("new"));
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

}  // namespace
}  // namespace Zandory
