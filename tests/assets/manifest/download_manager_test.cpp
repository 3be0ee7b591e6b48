/*
 * Follows a profile sent by the host through DownloadFeatures: its assets are fetched, the profile
 * is stored once they are here, and the host hears progress and then a final True or False. Each
 * test publishes a manifest and calls update_manifest before it relies on what that manifest
 * lists. The last test checks the window that shows a notice until a newer manifest has arrived.
 */
#include "assets/manifest/download_manager.h"

#include "assets/character_profile.h"
#include "manifest_test.h"

namespace Zandory {
namespace {

using Resources::DownloadManager;

struct FeatureDownloads : ManifestTest {
  FeatureDownloads() { DownloadManager::instance(); }

  static std::string profile_wearing(const std::string& assetID, int time = 10) {
    return write_json(write_record(CharacterProfile{Sex::male, time, {{.assetID = assetID}}}));
  }

  /// The last thing that the host is told.
  std::string download(const std::string& json) {
    const RunningRoutine routine = DownloadManager::instance().run(DownloadManager::instance().DownloadFeatures(json));
    // The handle turns false when the routine has ended. Only then is the last host call the final
    // status and not a progress report.
    EXPECT_TRUE(until([&] { return !routine; }));
    return host.calls.back().to_string();
  }

  const std::string succeeded = "_orvelDownloadDataStatus(True)";
  const std::string failed = "_orvelDownloadDataStatus(False)";
};

TEST_F(FeatureDownloads, TakesAProfileOnlyOnceItsAssetsAreHere) {
  publish({served("hair"), served("assets/male/gif/wave"), served("assets/female/gif/wave")});
  ASSERT_TRUE(update_manifest());
  // An empty text, an object without content and an asset that the manifest lacks all end in
  // False, and none of them may leave a stored profile.
  for (const std::string& json : {std::string(), std::string("{}"), profile_wearing("unknown")}) {
    EXPECT_EQ(download(json), failed) << json;
    EXPECT_FALSE(CharacterProfile::instance().hasSavedProfile);
  }

  // Drops the calls of the failed attempts, so the progress found below belongs to this download.
  new_calls();
  EXPECT_EQ(download(profile_wearing("hair")), succeeded);
  EXPECT_THAT(new_calls(), testing::Contains("_orvelDownloadProcess(1)"));
  EXPECT_EQ(CharacterProfile::instance().sex, Sex::male);
  // The GIF scenarios follow the sex of the profile: the male one is fetched, and the female one
  // is not even requested.
  EXPECT_TRUE(until_logged("assets/male/gif/wave GIF scenario download success!"));
  EXPECT_EQ(requests_for("assets/female/gif/wave"), 0);

  // This profile carries the same time, 10, as the stored one, so it is not taken and "hair"
  // stays, yet the host still hears True. The next one has the latest possible time, but its asset
  // was fetched above.
  EXPECT_EQ(download(profile_wearing("unknown")), succeeded);
  EXPECT_EQ(CharacterProfile::instance().selectedFeatures.at(0).assetID, "hair");
  EXPECT_EQ(download(profile_wearing("assets/male/gif/wave", std::numeric_limits<int>::max())), succeeded);
  EXPECT_TRUE(logged("Nothing to download."));
}

TEST_F(FeatureDownloads, AFailedBatchEndsWithFalse) {
  publish({served("hair")});
  ASSERT_TRUE(update_manifest());
  // Scheduled before the download because download() does not return until the routine ends. By
  // the next frame the batch has made its task, which can then be stopped.
  spawn<Plain>().after(next_frame(), [] { downloader().GetDownloadTask("hair")->Stop(); });
  // Replaces the good reply with one that stays a byte short, so the download cannot finish before
  // it is stopped.
  server.serve("hair", ScriptedServer::reply("never").holding_back(1));
  EXPECT_EQ(download(profile_wearing("hair")), failed);
  EXPECT_FALSE(CharacterProfile::instance().hasSavedProfile);
}

TEST_F(FeatureDownloads, TheWindowHidesOnceANewerManifestHasCome) {
  Object& window = spawn<Resources::ManifestDownloadingWindow>().object();
  Object& notice = window.create_child("Notice");
  // Hidden beforehand, so it can only be the window that turns the notice on.
  notice.set_active(false);
  loader().isPackingVersion = true;
  frames();
  EXPECT_TRUE(notice.active());
  publish({});
  ASSERT_TRUE(update_manifest());
  EXPECT_FALSE(notice.active());
}

}  // namespace
}  // namespace Zandory
