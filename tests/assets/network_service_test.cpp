/*
 * Checks how the client talks to its server: form posts, icon downloads, the version check and the
 * network check. The fixture sends successes and failures alike into `heard`, so one list shows
 * both what was answered and how often. post() and ask_for_icon() empty that list first, and
 * answers() then waits for the reply. Where the network is reported as gone, the answer comes
 * during the call and `heard` is read directly.
 */
#include "assets/network_service.h"

#include "assets/character_profile.h"
#include "assets/item_download.h"
#include "assets/network_checks.h"
#include "platform/core/text.h"
#include "platform/device/device.h"
#include "platform/net/http.h"
#include "platform/render/texture.h"
#include "platform/storage/settings.h"
#include "support/catalogue_lists.h"
#include "support/engine_test.h"
#include "support/glb.h"
#include "support/scripted_server.h"

namespace Zandory {
namespace {

using namespace std::chrono_literals;

struct ServerClient : EngineTest {
  // The key is a recognisable word so that a test can look for it in the log.
  ServerClient() { ZandoryInterface::configure("secret-key", "", server.url()); }

  void post(const std::string& url, const TextMap& fields = {}) {
    heard.clear();
    NetworkService::PostHttpRequest(url, fields, listener(), {this, [this](const TextMap& failure) {
                                                                heard.push_back(failure.at("ErrorMessage"));
                                                              }});
  }

  void ask_for_icon(const std::string& url) {
    heard.clear();
    NetworkService::ImageDownLoad(url, {}, listener(), texture, path("icons"));
  }

  ResultCallback listener() {
    // A result is kept as its JSON text, which lets the tests compare whole answers as strings.
    return {this, [this](const ResultMap& result) { heard.push_back(write_json(result)); }};
  }

  const std::vector<std::string>& answers() {
    EXPECT_TRUE(until([&] { return !heard.empty(); }));
    // Three more frames after the first answer give a second, unwanted one the time to show up.
    frames(3);
    return heard;
  }

  ScriptedServer server;
  std::vector<std::string> heard;
  std::shared_ptr<Texture> texture = std::make_shared<Texture>();
};

TEST_F(ServerClient, APostCarriesTheCallersFieldsAndThenTheCommonOnes) {
  CharacterProfile::UpdateSex(Sex::female);
  // The values hold characters that would break a form if sent as they are. They go out as the
  // percent codes of their UTF-8 bytes, with a space as %20 and not as a plus sign.
  post("v1/list", {{"sex", "0"}, {"res_name", "a#b, 发&="}});
  answers();
  EXPECT_EQ(server.requests().at(0).path, "v1/list");
  // The caller's sex=0 stays in front and the common sex=2 is added behind it; neither replaces
  // the other.
  EXPECT_EQ(server.requests().at(0).body,
            "sex=0&res_name=a%23b%2C%20%E5%8F%91%26%3D&app_version=1.0&channel=android&sex=2");
  EXPECT_EQ(NetworkService::creatToken().size(), 32);
  EXPECT_FALSE(logged("secret-key"));
}

TEST_F(ServerClient, EveryPostIsAnsweredExactlyOnce) {
  const auto reply = [](const char* body, const char* status = "200 OK") {
    return ScriptedServer::reply(body, status);
  };
  // Each reply is paired with a part of the one answer it must cause. The code may be the number
  // 200 or the text "200", and data may be null but not absent. In the reply cut by one byte only
  // a trailing space is lost: its JSON is whole, yet the request still fails. For the entry limit,
  // 16,666 items make 49,998 entries, and two more reach exactly 50,000, which passes; one more
  // item makes 50,003.
  const std::pair<ScriptedServer::Reply, const char*> cases[] = {
      {reply(R"({"code": 200, "data": [1]})"), R"({"ReqestResult":[1]})"},
      {reply(R"({"code": "200", "data": {}})"), R"({"ReqestResult":{}})"},
      {reply(R"({"code": 7, "err_msg": "closed"})"), "closed"},
      {reply("on fire", "500 Oops"), "on fire"},
      {reply(R"({"code": 200})"), "no \"data\""},
      {reply("[200]"), "no \"code\""},
      {reply("<html>"), "parse error"},
      {reply(R"({"code": 200, "data": 1} )").cut(1), "Request Finished with Error! "},
      {reply(R"({"code": 200, "data": 1})").holding_back(1), "Processing the request Timed Out!"},
      {{}, "Request Finished with Error! "},
      {reply(R"({"code": 200, "data": null})"), R"({"ReqestResult":null})"},
      {ScriptedServer::reply(std::string(R"({"code": 200, "data": 1})") + '\0' + "{{"), "NUL"},
      {reply("{\"code\": 200, \"data\": \"\xFF\"}"), "UTF-8"},
      {ScriptedServer::reply(R"({"code": 200, "data": )" + std::string(100'000, '[') + std::string(100'000, ']') + "}"),
       "nested too deeply"},
      // Each item is three entries, and the reply's own three are two more.
      {ScriptedServer::reply(R"({"code": 200, "data": [)" + many_entries(16'666) + "]}"),
       R"({"ReqestResult":[{"res_name":"i000000000")"},
      {ScriptedServer::reply(R"({"code": 200, "data": [)" + many_entries(16'667) + "]}"), "more than 50000 entries"},
      {ScriptedServer::reply(R"({"code": 200, "data": [")" + std::string(ZandoryInterface::longest_text + 1, 'x') +
                             "\"]}"),
       "a text is longer than 65536 bytes"},
      {ScriptedServer::reply(R"({"code": 200, "data": {)" + std::string(ZandoryInterface::longest_text + 1, 'k') +
                             ": 1}}"),
       "a text is longer than 65536 bytes"},
      {ScriptedServer::reply(std::string(70'000, '\x80')), "parse error"},
      {ScriptedServer::reply(std::string(ZandoryInterface::largest_reply + 1, ' ')), "the reply is longer than"},
      {ScriptedServer::without_length(std::string(ZandoryInterface::largest_reply + 1, ' ')),
       "the reply is longer than"}};
  // Keeps the test short: the reply that holds back its last byte is given up after a tenth of a
  // second.
  http().limits.stall_timeout = 100ms;
  for (const auto& [script, expected] : cases) {
    // Every round serves the same path, so each script takes the place of the one before.
    post(server.serve("api", script));
    EXPECT_THAT(answers(), ElementsAre(HasSubstr(expected))) << script.bytes;
  }

  device().reachability = Reachability::none;
  post("api");
  EXPECT_THAT(heard, ElementsAre("无网络，请检查网络连接！"));
}

TEST_F(ServerClient, ATricklingReplyFailsAsAStallWhileDownloadsGoOn) {
  http().limits.low_speed_limit = 1000;
  // A trickle keeps sending bytes and so is never quite silent. It is the rate, below 1000 for 300
  // ms, that has to end the request.
  http().limits.low_speed_time = 300ms;
  post(server.serve("api", ScriptedServer::reply(R"({"code": 200, "data": [1]})").trickling_after(5)));
  std::string downloaded;
  // Runs beside the slow post and must finish first, which shows that one stalling request neither
  // blocks nor fails another.
  DownLoadAssetTypeBundle::instance().StartDownLoadAssetTyptBundle(
      server.serve("hair", bundle_with("hair")),
      {this, [&](const ResultMap& result) { downloaded = result.at(Help::RESULT); }}, nullptr, "hair",
      {"hair", AssetType::haircut});
  ASSERT_TRUE(until([&] { return !downloaded.empty(); }));
  EXPECT_EQ(downloaded, "saveSucces");
  EXPECT_THAT(heard, IsEmpty()) << "the reply still trickles";
  EXPECT_THAT(answers(), ElementsAre("Processing the request Timed Out!"));
}

TEST_F(ServerClient, TheVersionCheckAsksTheHostsServerAndStoresTheFlag) {
  // The host names a folder of its own, so the requests go to app/v1/... and not to the address
  // the fixture configured.
  host.answer("_getRootUrl", server.url("app"));
  // Null data, data that is text, and an object without the usual code and data around it: none of
  // these may store a flag.
  for (const char* useless : {R"({"code": 200, "data": null})", R"({"code": 200, "data": "1"})", "{is_change: 1}"}) {
    server.serve("app/v1/get_version_check", useless);
    spawn<VersionCheck>();
    // The reply appears in the log once it has come in; checking the setting earlier would pass
    // without proving anything.
    ASSERT_TRUE(until([&] { return logged(useless); }));
    EXPECT_FALSE(settings().text("is_change")) << useless;
  }
  server.serve("app/v1/get_version_check", R"({"code": 200, "data": {"is_change": 1}})");
  spawn<VersionCheck>();
  // The number 1 in the reply is stored as the text "1".
  EXPECT_TRUE(until([] { return settings().text("is_change") == "1"; }));
  // With no resource version stored, the very first check reports 0.
  EXPECT_THAT(server.requests().at(0).body, testing::StartsWith("res_version=0&"));
}

TEST_F(ServerClient, AnIconIsCachedOnlyIfItIsAPicture) {
  // A page sent with status 200 is as useless as a 404, so the content decides and not the status
  // alone. Nothing may reach the cache folder, or later requests would be answered with it.
  for (const auto& bad : {ScriptedServer::reply("<html>"), ScriptedServer::reply("gone", "404 Not Found")}) {
    ask_for_icon(server.serve("icon", bad));
    EXPECT_THAT(answers(), ElementsAre(R"({"result":"图片下载失败"})"));
    EXPECT_THAT(listing("icons"), IsEmpty());
  }

  const std::string png(text_of(encode_png(Image({3, 2}, white))));
  ask_for_icon(server.serve("icon", png));
  EXPECT_THAT(answers(), ElementsAre(R"({"ReqestResult":"1"})"));
  EXPECT_EQ(texture->size(), Size({3, 2}));

  device().reachability = Reachability::none;
  // With the network gone only the cache can answer. The address now says https instead of http
  // and still finds the same file.
  ask_for_icon(replace_all(server.url("icon"), "http", "https"));
  EXPECT_THAT(heard, ElementsAre(R"({"ReqestResult":"1"})"));

  // A cached file that is no picture is not used, so the request needs the network again and fails
  // without it.
  write("icons/" + listing("icons").at(0), "damaged");
  ask_for_icon("icon");
  EXPECT_THAT(heard, ElementsAre(R"({"ErrorMessage":"无网络，请检查网络连接"})"));
}

TEST_F(ServerClient, TheNetworkCheckReportsTheFirstStateAndEachChange) {
  std::vector<int> states;
  // Connected before the check is spawned, so that its first report is not missed.
  NetWorkCheck::netWorkCheckDelegate().connect(this, [&](int state) { states.push_back(state); });
  spawn<NetWorkCheck>();
  for (const Reachability state : {Reachability::none, Reachability::mobile, Reachability::local}) {
    device().reachability = state;
    frames(2);
  }
  // The device still reports a local network here, and a failed request alone is enough to report
  // state 0. The full list follows the order none, mobile, local, error: 0, 2, 1, 0.
  NetWorkCheck::HandleErrorLikeNoNet();
  frames(2);
  EXPECT_THAT(states, ElementsAre(0, 2, 1, 0));
}

}  // namespace
}  // namespace Zandory
