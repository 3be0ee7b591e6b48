/*
 * Asks the host's server for its lists over HTTP and follows the addresses in them, so that a list
 * can't name an icon or model that isn't served. The fixture turns callbacks into return values by
 * running the phone's frames until a reply is there, which lets a test read as a plain sequence.
 * The last test joins both ends: an address from the server goes into another user's profile,
 * which is then dressed beside the user's own figure.
 */
#include "app/avatars/avatars.h"
#include "assets/bundle_names.h"
#include "assets/character_profile.h"
#include "assets/network_service.h"
#include "avatar/profile/dictionary.h"
#include "avatar/profile/double_character.h"
#include "avatar/profile/dressers.h"
#include "platform/net/http.h"
#include "platform/render/image.h"
#include "support/host_test.h"

namespace Zandory {
namespace {

using namespace ZandoryInterface;

struct ContentServer : HostTest {
  ContentServer() {
    options.width = options.height = 8;
    start();
  }

  // Either callback ends the wait. A refusal comes back as a JSON string holding the error
  // message, so a test can compare it with plain text.
  JsonValue post(const char* path, const TextMap& fields) {
    std::optional<JsonValue> answer;
    NetworkService::PostHttpRequest(path, fields, {this, [&](const ResultMap& map) { answer = map[REQUESTRS]; }},
                                    {this, [&](const TextMap& map) { answer = map.at(ERRORMESSAGE); }});
    while (!answer) phone->frame();
    return *answer;
  }

  HttpResponse get(const std::string& url) {
    const auto reply = http().fetch({url});
    while (!reply->done()) phone->frame();
    return *reply;
  }

  /// Every entry must have an icon, and all but the labels a file.
  void check_page(const JsonValue& page, std::set<std::string>& kinds) {
    for (const JsonValue& item : page.at("info")) {
      SCOPED_TRACE(text_form(item));
      const Image icon = decode_image(get(item.at("icon_url")).body);
      // Alpha runs from 0 to 1: a clear corner and a solid point inside rule out both an empty
      // picture and a filled one.
      EXPECT_EQ(icon.pixel(0, 0).a, 0);
      EXPECT_EQ(icon.pixel(80, 100).a, 1);
      const std::string url = Help::GetCurrentPlanfromAssetsBundleUrl(text_form(item.at("download_url_all")));
      // The set gathers over many pages, so the caller can check that labels and each lock type
      // turned up somewhere.
      kinds.insert(url.empty() ? "label" : "lock " + text_form(item.at("lock_type")));
      if (url.empty()) continue;
      // Zip archives begin with the bytes "PK", binary glTF models with "glTF".
      EXPECT_TRUE(text_of(get(url).body).starts_with(url.ends_with(".zip") ? "PK" : "glTF"));
    }
  }
};

TEST_F(ContentServer, ServesEverythingThatItLists) {
  for (const Sex sex : {Sex::female, Sex::male}) {
    CharacterProfile::UpdateSex(sex);
    std::set<std::string> kinds, types;
    const JsonValue tabs = post(GET_BODY_TYPE_LIST_INFO, {{"sex", sex == Sex::male ? "1" : "0"}});
    for (const JsonValue& tab : tabs.at("body_type")) {
      types.insert(text_form(tab.at("type")));
      check_page(post(GET_BODY_LIST_INFO, {{"type", tab.at("type")}}), kinds);
    }
    check_page(post(GET_SUIT_LIST_INFO, {{"type", "suit"}}), kinds);
    EXPECT_THAT(kinds, ElementsAre("label", "lock 0", "lock 1", "lock 2"));
    EXPECT_EQ(types.contains("beard"), sex == Sex::male);
  }
  EXPECT_EQ(write_json(post(GET_BODY_LIST_INFO, {{"type", "skincolor"}}).at("info").at(1)),
            R"({"r":252,"g":209,"b":211,"a":255})");
  EXPECT_EQ(post(GET_BODY_LIST_INFO, {{"type", "wings"}}), "there is no such type");
  // Decoded, %2F is a slash, and the path would climb out of the icons folder.
  EXPECT_EQ(get(phone->server_url() + "icons/..%2Fcatalogue.json").status, 404);
}

TEST_F(ContentServer, TheHostsOwnKeepsItsAddressFromRunToRun) {
  const std::string before = phone->server_url();
  start();
  EXPECT_EQ(phone->server_url(), before);
}

TEST_F(ContentServer, DressesAnotherUsersAvatarBesideTheUsers) {
  Help::DictionaryToJson(Help::getDefaultFemaleDict());
  const JsonValue hair = post(GET_OLD2NEW_DATA, {{"res_name", "##,b_hair_a028"}}).at(0).at("download_url_all");
  const std::string other = write("other.json", write_json({{"malehead", "b_head_a"}, {"malehaircut", hair}}));

  auto& pair = Object::create("Pair").add<AssembleDoubleCharacter>();
  pair.selfTemplate_girl = user_figure(Sex::female);
  pair.otherTemplate_boy = other_user_figure(Sex::male);
  pair.L_Character = pair.object().create_child("Left");
  pair.R_Character = pair.object().create_child("Right");
  int completions = 0;
  // The second round repeats the request with the figure already there: it must neither complete
  // again nor put a second child under "Right".
  for (int again = 0; again < 2; ++again) {
    pair.initOtherCharacter(other, {this, [&] { ++completions; }});
    phone->wait("_orvelDownloadDataStatus", again ? 0 : 10);
    phone->frames(5);
  }
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(pair.L_Character->child(0)->get<Characters::Character>()->ready);
  EXPECT_EQ(pair.R_Character->child_count(), 1);
  EXPECT_EQ(pair.otherObj->get<OtherInitAssembleCharacter>()->assembleDoubleCharacter,
            Ref<AssembleDoubleCharacter>(pair));
  EXPECT_THAT(faults, IsEmpty());
}

}  // namespace
}  // namespace Zandory
