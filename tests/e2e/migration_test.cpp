#include "assets/bundle_names.h"
#include "assets/character_profile.h"
#include "avatar/profile/dictionary.h"
#include "platform/storage/settings.h"
#include "support/host_test.h"
#include "support/scripted_server.h"

namespace Zandory {
namespace {

using testing::Pair;

constexpr char old_file[] = "persistent/Character Profile.json";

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
    if (!phone) start();
    phone->send("OldJsonToNewJson", "MyOldJsonToNewJson");
    if (!then_open.empty()) phone->send("Home", "LoadScene", then_open);
    const std::optional<Host::Call> status = phone->wait("_orvelDownloadDataStatus");
    return status ? Host::text_of(status->arguments.at(0)) : "no report";
  }

  static TextMap new_profile() { return Help::JsonToDictionaryWithPath(Help::character_json_path()); }
};

TEST_F(Migration, GoesThroughTheServerAndDownloadsTheBundlesWhileTheSceneChanges) {
  write(old_file, old_profile(1, {"head/b_head_a", "haircut/b_hair_a026", "top/b_tops_a022", "shoe/b_shoes_a021",
                                  "glass/withdrawn", "too short"}));
  EXPECT_EQ(migrate("Avatar Setup"), "true");

  TextMap profile = new_profile();
  EXPECT_EQ(profile.size(), 8);
  EXPECT_EQ(profile["malehead"], "b_head_a");
  EXPECT_EQ(profile["maleglasscolor"], "RGBA(0.3921569,0,1,1)");
  EXPECT_THAT(read("bundles/" + Help::GetSaveBundleName(profile["malehaircut"])), testing::StartsWith("glTF"));
  EXPECT_THAT(listing("bundles/" + Help::GetSaveBundleName(profile["malesuit"])), testing::Contains("b_a022_tops"));
  EXPECT_EQ(settings().text("malesuit"), profile["malesuit"]);
  EXPECT_EQ(settings().integer("RESET_CHAR"), 0);
  EXPECT_EQ(CharacterProfile::instance().sex, Sex::male);
  EXPECT_THAT(faults, IsEmpty());
  EXPECT_EQ(migrate(), "false") << "the old file has gone";
}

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
  for (const int attempts : {3, 4}) {
    EXPECT_EQ(migrate(), "false");
    const auto asks = [](const auto& request) {
      return request.body.starts_with("res_name=%23x_bottoms%23%2Chair%2Cspecs&");
    };
    EXPECT_EQ(std::ranges::count_if(server.requests(), asks), attempts);
  }
}

TEST_F(Migration, KeepsTheOldFileUnlessTheNewOneIsWritten) {
  for (const std::string& old : {std::string("{\"sex\": 0, \"selec"), old_profile(0, {"head/g_head_a"})}) {
    write(old_file, old);
    write("user/Character.json/in the way", "");
    EXPECT_EQ(migrate(), "false");
    EXPECT_EQ(read(old_file), old);
  }
}

}  // namespace
}  // namespace Zandory
