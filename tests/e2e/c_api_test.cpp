/*
 * Calls the C functions in ways a careless host might: with bad texts, from inside a callback, and
 * with a data folder that cannot be made. Each case has to end in a logged line or a fault, and
 * the app must go on working.
 */
#include "support/host_test.h"

namespace Zandory {
namespace {

using testing::Contains;
using CApi = HostTest;

TEST_F(CApi, EachBadMessageGivesOneLineWithTheLogOff) {
  options.verbose = false;
  start();
  // Each line is a part of the one message expected. In "Ho? me" the invalid byte has become a
  // question mark and the line break a space, so the message stays on one line.
  const struct {
    const char *object, *operation, *text, *line;
  } cases[] = {{"Nobody", "LoadScene", "Home", "no such object"}, {"Home", "Dance", "", "no such operation"},
               {"Home", "LoadScene", nullptr, "needs a text"},    {"Home", "LoadScene", "\xC0\xAF", "not UTF-8"},
               {"Ho\xFF\nme", "LoadScene", "Home", "Ho? me"},     {nullptr, "LoadScene", "Home", "without an object"},
               {"Home", "LoadScene", "Nowhere", "no scene named"}};
  for (const auto& bad : cases) {
    log.clear();
    zandory_send(bad.object, bad.operation, bad.text);
    EXPECT_THAT(log, ElementsAre(HasSubstr(bad.line)));
  }
  EXPECT_TRUE(open("Home", "_loadSceneAssetsComplete"));
}

TEST_F(CApi, AMessageFromInsideAHostFunctionWaitsForTheNextFrame) {
  start();
  phone->bridge.on_call = [&](const Host::Call& call) {
    // The check of the frame keeps the load that is sent from here from sending yet another when
    // it completes in a later frame.
    if (call.function != "_orvelShowCurrentSceneSuccess" || call.frame > 1) return;
    zandory_send("Home", "LoadScene", "Home");
    zandory_frame(1);
    zandory_stop();
  };
  new_calls();
  phone->send("Home", "LoadScene", "Home");
  EXPECT_THAT(new_calls(), ElementsAre("_loadSceneComplete(Home)", "_orvelShowCurrentSceneSuccess(Home)"));
  EXPECT_THAT(faults, ElementsAre(HasSubstr("zandory_frame"), HasSubstr("zandory_stop")));
  phone->frame();
  EXPECT_THAT(new_calls(), Contains("_loadSceneComplete(Home)"));
}

TEST_F(CApi, RunsWithoutAWritableFolder) {
  write("persistent", "a file where the folder should be");
  start();
  phone->send("Home", "ClearCharacterDefaultAssetBundle");
  EXPECT_TRUE(phone->wait("_loadSceneAssetsComplete"));
  EXPECT_THAT(faults, ElementsAre(HasSubstr("settings will not be kept")));
}

}  // namespace
}  // namespace Zandory
