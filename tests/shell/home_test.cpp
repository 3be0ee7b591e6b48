/*
 * Follows Home through scene loads and checks which calls reach the host, in what order and in
 * which frame. new_calls() hands over the calls made since it was last asked, so a check covers
 * just the stretch before it, while host.calls keeps the earlier ones too.
 */
#include "shell/home.h"

#include "framework/asset_utils.h"
#include "platform/core/scenes.h"
#include "platform/core/world.h"
#include "platform/storage/settings.h"
#include "shell/async_loading_scene.h"
#include "support/engine_test.h"

namespace Zandory {
namespace {

struct Listener : Component, ISceneLoadEventHandler {
  bool IsReady() override { return ready; }
  void OnPreLoadScene(const std::string&) override {}
  void OnPostLoadScene(const std::string& sceneName) override { told.push_back(sceneName); }

  bool ready = false;
  std::vector<std::string> told;
};

struct SceneFlow : EngineTest {
  SceneFlow() {
    scenes().add("A", [] {});
    scenes().add("B", [] { Object::create("Second").add<Home>(); });
    // The home member is made before this body runs, so the calls of its waking are dropped here
    // and the tests start from an empty list.
    new_calls();
  }

  Home& home = spawn<Home>("Home");
};

TEST_F(SceneFlow, WakingAsksForTheFoldersInOrderAndSilencesTheLog) {
  EXPECT_THAT(described(host.calls),
              ElementsAre("_getCurrentUserInfoFolder()", "_getCurrentFeatureSaveBundleFolder()"));
  EXPECT_THAT(QFrame::AssetUtils::SearchPaths(), ElementsAre("?", path("persistent/?"), path("bundles/?")));
  EXPECT_FALSE(global<EngineLog>().enabled);
}

TEST_F(SceneFlow, ReportsALoadInItsFrameAndItsAssetsAFrameAndAFifthOfASecondLater) {
  // Bundles are released before the host hears of the load.
  home.release_bundles.connect(this, [&] { EXPECT_THAT(new_calls(), IsEmpty()); });
  home.LoadScene("A");
  EXPECT_EQ(settings().integer("characterIsChange"), 1);
  home.ShowCurrentSceneSuccess();
  frames();
  EXPECT_THAT(new_calls(), ElementsAre("_loadSceneComplete(A)"));
  // A fifth of a second is 12 frames, so the assets are reported in the 13th frame after the load.
  frames(12);
  EXPECT_THAT(new_calls(), IsEmpty());
  frames();
  EXPECT_THAT(new_calls(), ElementsAre("_loadSceneAssetsComplete(A)"));

  home.LoadScene("A");
  frames(30);
  EXPECT_THAT(new_calls(), ElementsAre("_loadSceneComplete(A)", "_orvelShowCurrentSceneSuccess(A)"));
}

TEST_F(SceneFlow, ANewRequestCancelsThePendingReportAndASecondHomeGoes) {
  home.SetLoadParam("Select Clothes");
  home.LoadScene("A");
  // Five frames are fewer than the 13 that A's assets report takes, so B is requested while that
  // report is pending.
  frames(5);
  spawn<SceneLoader>().LoadScene("B");
  frames(30);
  EXPECT_THAT(new_calls(), ElementsAre("_loadSceneComplete(A)", "_getCurrentFeatureSaveBundleFolder()",
                                       "_loadSceneComplete(B)", "_loadSceneAssetsComplete(B)"));
  // The first Home outlives the change of scene; the SceneLoader's object and the Home that B
  // creates do not.
  EXPECT_EQ(world().object_count(), 1);
  EXPECT_EQ(home.loadParam(), "Select Clothes");
}

TEST_F(SceneFlow, AnUnknownSceneIsNeverReported) {
  home.LoadScene("Nowhere");
  frames(30);
  home.LoadScene("Nowhere");
  frames(30);
  EXPECT_THAT(new_calls(), IsEmpty());
  EXPECT_THAT(faults, ElementsAre(HasSubstr("Nowhere"), HasSubstr("Nowhere")));
  // The name is kept although the load failed, yet a second request for it is tried again and
  // faults again.
  EXPECT_EQ(home.currentScene, "Nowhere");
}

TEST_F(SceneFlow, WaitsForListenersButNotForEver) {
  Listener& listener = home.object().add<Listener>();
  home.RegisterLoadEvent(listener);
  home.RegisterLoadEvent(listener);
  EXPECT_TRUE(logged("Handler already registered"));

  home.LoadScene("A");
  frames(250);
  EXPECT_THAT(listener.told, ElementsAre("A"));
  EXPECT_TRUE(logged("Wait scene handlers timeout, scene : A"));
  // One frame for the load, 181 until the wait of about three seconds gives up, and 12 before the
  // assets report.
  EXPECT_NEAR(host.calls.back().frame, 1 + 181 + 12, 1);

  home.LoadScene("B");
  frames(20);
  listener.ready = true;
  frames(30);
  // The listener turns ready after frame 270. Two frames later the wait is over, and the 12 frames
  // follow as usual.
  EXPECT_EQ(host.calls.back().frame, 270 + 2 + 12);
}

TEST_F(SceneFlow, TheSlowLoadCountsUpBeforeItLetsTheSceneIn) {
  auto& loading = spawn<asyncLoadingScene>();
  loading.set_enabled(false);
  std::string shown;
  loading.loadText = {this, [&](const std::string& text) { shown = text; }};
  loading.run(loading.load_with_progress("A"));
  frames(90);
  EXPECT_EQ(shown, "90%载入中......");
  EXPECT_EQ(scenes().active(), "");
  // The scene enters straight from 90%, without ten more frames for the rest of the count.
  frames(2);
  EXPECT_EQ(scenes().active(), "A");
}

}  // namespace
}  // namespace Zandory
