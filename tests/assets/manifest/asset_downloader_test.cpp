/*
 * Runs asset downloads from a published manifest: tasks come from its entries, fetch their
 * dependencies, and report to a list of outcomes that the tests compare in order. A test usually
 * publishes a manifest, has it fetched, watches the tasks it cares about and then starts them.
 * Time passes in frames, with 180 of them to a wait of three seconds, so waits and timeouts can be
 * checked to the frame.
 */
#include "manifest_test.h"

namespace Zandory {
namespace {

struct AssetDownloads : ManifestTest {
  bool until_outcomes(std::size_t count) {
    return until([&] { return outcomes.size() >= count; });
  }
};

TEST_F(AssetDownloads, ANewManifestGivesTasksThatSurviveARestart) {
  pack({packed("old")}, "older");
  publish({packed("old"), served("a/suit", {"a/top", "old"}), served("a/top"), served("later")}, "newer");
  downloader().onUpdateManifestExtra = [](auto older, auto newer) { return older + "+" + newer; };
  ASSERT_TRUE(update_manifest());
  // The manifest lists four assets, but old is already packed locally, so it gets no task and a
  // request for it returns null.
  EXPECT_EQ(downloader().GetDownloadTasks().size(), 3);
  EXPECT_EQ(downloader().DownloadAsset("old", 0), nullptr);

  watch(downloader().GetDownloadTask("a/top"));
  watch(downloader().DownloadAsset("a/suit", 0));
  // a/top is wanted twice, here and as the suit's dependency, yet must be requested once and
  // finish before the suit.
  downloader().DownloadAsset("a/top", 0);
  ASSERT_TRUE(until_outcomes(2));
  EXPECT_THAT(outcomes, ElementsAre("a/top done", "a/suit done"));
  EXPECT_EQ(requests_for("a/top"), 1);

  restart();
  configure();
  // Stays empty until the signal comes, so a missing signal cannot pass for one that carries
  // false.
  std::optional<bool> updated;
  downloader().onManifestDownloaded.connect(this, [&](bool newer) { updated = newer; });
  ASSERT_TRUE(update_manifest());
  EXPECT_EQ(updated, false);
  EXPECT_EQ(requests_for("manifest"), 1);
  EXPECT_EQ(loader().assetManifestExtraInfo(), "older+newer");
  EXPECT_TRUE(loader().LoadAsset("a/suit")->success);
  EXPECT_THAT(downloader().GetDownloadAssets(), ElementsAre(testing::Field(&AssetMetaData::ID, "later")));
  EXPECT_THAT(faults, IsEmpty());
}

TEST_F(AssetDownloads, TheManifestIsAskedForUntilItIsUsable) {
  downloader().run(downloader().DownloadManifestsAsync());
  ASSERT_TRUE(until_logged("Download version number failed, wait and retry..."));
  publish({});
  // The second text is valid JSON but no manifest, so parsing alone must not be enough to accept
  // and store it.
  for (const char* garbage : {"<html>", R"({"error":"busy"})"}) {
    server.serve("manifest", garbage);
    frames(180);
    ASSERT_TRUE(until_logged("manifest failed, wait and retry..."));
    EXPECT_FALSE(is_file(path("persistent/LocalAssetManifest.json")));
  }
  publish({served("hat")});
  frames(180);
  ASSERT_TRUE(until([] { return downloader().manifestReady; }));
  EXPECT_EQ(loader().assetManifestVersion(), 2);
}

TEST_F(AssetDownloads, APlaceholderFailsAfterItsTimeOrIsServedOnceTheManifestComes) {
  const std::shared_ptr<DownloadTask> hasty = watch(downloader().DownloadAsset("hasty", 3));
  watch(downloader().DownloadAsset("patient", 0));
  watch(downloader().DownloadAsset("unlisted", 0));
  // Three seconds are 180 frames: nothing at 179, failure at the next. Asking again in between
  // returns the same task and does not restart the wait. The tasks given 0 go on waiting.
  frames(179);
  EXPECT_EQ(downloader().DownloadAsset("hasty", 3), hasty);
  EXPECT_THAT(outcomes, IsEmpty());
  frames(1);
  EXPECT_THAT(outcomes, ElementsAre("hasty failed"));

  publish({served("hasty"), served("patient")});
  watch(downloader().DownloadAsset("hasty", 3));
  ASSERT_TRUE(update_manifest());
  ASSERT_TRUE(until_outcomes(2));
  // Brings out the asset that the manifest does not list: it is logged and gets no outcome.
  const RunningRoutine pending = downloader().run(downloader().DownloadPendingTasks());
  ASSERT_TRUE(until([&] { return !pending; }));
  EXPECT_THAT(outcomes, ElementsAre("hasty failed", "hasty done", "patient done"));
  EXPECT_TRUE(logged("Asset meta is not found in download tasks! asset ID : unlisted"));
}

TEST_F(AssetDownloads, AFailedDownloadLeavesNoFileAndTheNextTryWorks) {
  const ScriptedServer::Reply whole = ScriptedServer::reply(bundle_with("x"));
  const std::map<std::string, ScriptedServer::Reply> replies = {{"404", ScriptedServer::reply("No", "404 Not Found")},
                                                                {"cut", whole.cut(10)},
                                                                {"garbage", {"garbage"}},
                                                                {"silent", whole.holding_back(10)}};
  publish({served("404"), served("cut"), served("garbage"), served("silent")});
  ASSERT_TRUE(update_manifest());
  for (const auto& [id, reply] : replies) {
    SCOPED_TRACE(id);
    outcomes.clear();
    server.serve(id, reply);
    const std::shared_ptr<DownloadTask> task = watch(downloader().DownloadAsset(id, 0));
    if (id == "silent") {
      ASSERT_TRUE(until([&] { return task->progress() > 0; }));
      // Once data has come, 299 quiet frames pass and the 300th ends the download, which is five
      // seconds.
      frames(299);
      EXPECT_TRUE(task->processing);
      frames(1);
      EXPECT_TRUE(logged("Download timeout"));
    }
    ASSERT_TRUE(until_outcomes(1));
    EXPECT_EQ(task->progress(), 0);
    EXPECT_FALSE(is_file(path("persistent/" + id)));

    server.serve(id, whole);
    // Not watched again: the same task still reports to the listener from the first try.
    downloader().DownloadAsset(id, 0);
    ASSERT_TRUE(until_outcomes(2));
    EXPECT_THAT(outcomes, ElementsAre(id + " failed", id + " done"));
    EXPECT_TRUE(loader().LoadAsset(id)->success);
  }
}

TEST_F(AssetDownloads, AManifestReachesNoFileOutsideTheFolder) {
  std::vector<AssetMetaData> assets(3, served("hat"));
  assets[0].ID = "../escaped";
  assets[1].ID = path("escaped");
  assets[2].downloadURL = "file://" + write("secret", "secret");
  publish(assets);
  ASSERT_TRUE(update_manifest());
  for (const AssetMetaData& asset : assets) watch(downloader().DownloadAsset(asset.ID, 0));
  ASSERT_TRUE(until_outcomes(3));
  EXPECT_THAT(outcomes, testing::Each(testing::EndsWith(" failed")));
  EXPECT_FALSE(is_file(path("escaped")));
  EXPECT_THAT(loader().localAssets, IsEmpty());
}

TEST_F(AssetDownloads, RetriesEveryThreeSecondsUntilItIsStopped) {
  publish({served("hat")});
  ASSERT_TRUE(update_manifest());
  server.serve("hat", ScriptedServer::reply("", "500 Oops"));
  const std::shared_ptr<DownloadTask> task = watch(downloader().GetDownloadTask("hat"));
  task->maxRetryCount = 100;
  downloader().DownloadAsset("hat", 0);
  ASSERT_TRUE(until_logged("Wait and retry, retry count : 1"));
  frames(180);
  ASSERT_TRUE(until_logged("Wait and retry, retry count : 2"));

  task->Stop();
  EXPECT_FALSE(task->processing);
  // 600 frames would hold three more waits of 180, so an unchanged count of two requests shows
  // that no retry is pending.
  frames(600);
  EXPECT_THAT(outcomes, ElementsAre("hat failed"));
  EXPECT_EQ(requests_for("hat"), 2);
}

TEST_F(AssetDownloads, ATaskIsFreeAgainAfterAFailedDependencyOrASceneChange) {
  // Hen and egg depend on each other, so a task that waited blindly for its dependency would never
  // end.
  publish({served("hen", {"egg"}), served("egg", {"hen"})});
  ASSERT_TRUE(update_manifest());
  server.serve("egg", ScriptedServer::reply("", "500 Oops"));
  const std::shared_ptr<DownloadTask> hen = downloader().DownloadAsset("hen", 0);
  ASSERT_TRUE(until_logged("Download dependent asset failed : egg"));
  EXPECT_FALSE(hen->processing);

  // Called for its effect on the server, which gives a good reply again; the returned entry is not
  // needed.
  served("egg");
  downloader().DownloadAsset("hen", 0);
  world().destroy_scene();
  EXPECT_FALSE(hen->processing);

  ASSERT_TRUE(update_manifest());
  downloader().DownloadAsset("hen", 0);
  downloader().DownloadAsset("egg", 0);
  EXPECT_TRUE(until([] { return loader().localAssets.size() == 2; }));
}

TEST_F(AssetDownloads, ABatchWeighsItsTasksBySizeAndEndsAtAFailure) {
  std::vector<AssetMetaData> assets = {served("a"), served("b"), served("c"), served("d")};
  assets[1].size = 300;
  server.serve("b", ScriptedServer::reply(std::string(100, 'x')).holding_back(50));
  server.serve("c", ScriptedServer::reply("", "404 Not Found"));
  publish(assets);
  ASSERT_TRUE(update_manifest());
  const AssetDownloader::Tasks tasks = downloader().GetDownloadTasks();

  const auto good = downloader().DownloadAssets({tasks[0], tasks[1]});
  // The sizes 100 and 300 weigh the tasks 0.25 and 0.75; a is done and b has 50 of its 100 bytes,
  // so 0.25 + 0.375 = 0.625. These values are exact in binary, which lets == work.
  ASSERT_TRUE(until([&] { return good->progress == 0.25f + 0.75f / 2; }));
  server.release();
  const auto bad = downloader().DownloadAssets({tasks[1], tasks[2], tasks[3]});
  ASSERT_TRUE(
      until([&] { return good->errorCode != DownloadProcess::Init && bad->errorCode != DownloadProcess::Init; }));
  EXPECT_EQ(good->errorCode, DownloadProcess::OK);
  EXPECT_EQ(good->progress, 1);
  EXPECT_EQ(bad->errorCode, DownloadProcess::DownloadFailed);
  // Tasks run in the order given, so the failure of c ends the batch before d is requested.
  EXPECT_EQ(requests_for("d"), 0);
}

}  // namespace
}  // namespace Zandory
