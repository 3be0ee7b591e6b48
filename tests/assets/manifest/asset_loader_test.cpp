/*
 * Exercises the loading of assets that ship with the app, from manifest lookup to the finished
 * task. A test usually writes bundles and a manifest with the fixture's helpers, then calls
 * loader().Init(), which makes the manifest's IDs known, and only then loads by ID. Loading goes
 * either at once through LoadAsset or over several frames through StartLoadAsset and
 * LoadAssetAsnyc. Results are read from the task, from the loader's loadedAssets and
 * loadingAssets, and from the log.
 */
#include "assets/manifest/resource_manager.h"
#include "manifest_test.h"
#include "phone/content.h"
#include "platform/core/template.h"
#include "support/archives.h"

namespace Zandory {
namespace {

struct AssetLoading : ManifestTest {
  static Resources::ResourceManager& catalogue() { return Resources::ResourceManager::instance(); }
};

TEST_F(AssetLoading, KnowsNothingBeforeInitAndThenThePackagedDances) {
  // Replaces the folder that the fixture chose, so this test reads the real packaged content
  // instead of files it wrote itself.
  device().folders.packaged = Host::content_folder() / "packaged";
  const std::string dance = "assets/scenario/dance_disco";
  EXPECT_FALSE(catalogue().HasLocalAsset(dance));
  EXPECT_EQ(catalogue().LoadAsset(dance), nullptr);
  EXPECT_TRUE(logged("Asset meta data doesn't exist, asset ID : " + dance));

  loader().Init();
  EXPECT_TRUE(loader().localAssetManifest->isPackingVersion);
  const std::shared_ptr<LoadTask> task = catalogue().LoadAsset(dance);
  EXPECT_TRUE(task->success);
  EXPECT_NE(asset_cast<Template>(task->instance()), nullptr);
  // A finished load is remembered: asking again gives the very same task, not an equal one.
  EXPECT_EQ(catalogue().LoadAsset(dance), task);

  // Once the bundles are unloaded the remembered task is of no use, so the next load has to make a
  // new one. `task` is still held here, so the new task cannot happen to get its address.
  Bundle::unload_all();
  const std::shared_ptr<LoadTask> again = catalogue().LoadAsset(dance);
  EXPECT_NE(again, task);
  EXPECT_NE(again->instance(), nullptr);
}

TEST_F(AssetLoading, LoadsDependenciesFirstAndCompletesOnce) {
  // The shoe is needed by both the suit and the top but counts once. Three bundles of equal size
  // give progress of 1/3, 2/3 and 1; counting the shoe twice would give four steps.
  pack({packed("suit", {"top", "shoe"}), packed("top", {"shoe"}), packed("shoe")});
  loader().Init();
  const LoadTask::LoadCompleteEvent note(
      this, [&](const auto& task, bool success) { outcomes.push_back(success ? task->instance()->name : "failed"); });
  const std::shared_ptr<LoadTask> suit = loader().CreateTask("suit", note);
  const std::shared_ptr<LoadTask> twin = loader().CreateTask("suit", note);
  std::vector<float> progress;
  suit->onProgressUpdate.connect(this, [&](float share) { progress.push_back(share); });

  // Starting a task that is already under way must change nothing: `outcomes` later holds "suit"
  // once, not twice.
  loader().StartLoadAsset(suit);
  loader().StartLoadAsset(suit);
  // Two frames bring in two of the three bundles, so the suit itself is still in progress.
  frames(2);
  EXPECT_EQ(loader().loadedAssets.size(), 2);
  EXPECT_TRUE(suit->processing);
  frames(5);
  EXPECT_THAT(progress, ElementsAre(1 / 3.0f, 2 / 3.0f, 1));
  EXPECT_THAT(outcomes, ElementsAre("suit"));
  EXPECT_THAT(loader().loadingAssets, IsEmpty());

  // The twin is a separate task for the same ID. Its bundles are loaded already, so it completes
  // inside this call, with no frame in between, and shares the bundle of the first task.
  loader().StartLoadAsset(twin);
  EXPECT_EQ(twin->assetBundle, suit->assetBundle);
  EXPECT_THAT(outcomes, ElementsAre("suit", "suit"));
}

TEST_F(AssetLoading, ALoadAtOnceOvertakesOneInFlight) {
  pack({packed("hat")});
  loader().Init();
  const std::shared_ptr<LoadTask> task = catalogue().LoadAssetAsnyc("hat");
  EXPECT_FALSE(task->success);
  // Loading at once finishes the waiting task and returns it, rather than starting a second one.
  EXPECT_EQ(catalogue().LoadAsset("hat"), task);
  // Kept to compare with later: the frames that follow would have carried on the unhurried load,
  // and they must not put another bundle in place of this one.
  const std::shared_ptr<Bundle> bundle = task->assetBundle;
  frames(3);
  EXPECT_TRUE(task->success);
  EXPECT_EQ(task->assetBundle, bundle);
}

TEST_F(AssetLoading, EveryFailedLoadEndsAndSaysWhy) {
  // One case for each way to fail: a dependency that the manifest lacks, two assets that need each
  // other, a file that is no bundle, and an ID that climbs out of the folder. The last file is
  // really written, so only its path can be the reason for the failure.
  pack({packed("orphan", {"unknown"}), packed("hen", {"egg"}), packed("egg", {"hen"}), packed("broken"),
        packed("user", {"broken"}), packed("../outside")});
  // Has to come after pack(), because packed("broken") has just written a good bundle to this
  // path.
  write("packed/broken", "not a bundle");
  loader().Init();
  for (const auto& [id, line] : {std::pair{"orphan", "Get dependent asset size failed, Asset ID : unknown"},
                                 {"hen", "Load dependent asset failed : egg"},
                                 {"user", "Load main asset failed : broken"},
                                 {"../outside", "leads out of its folder"}}) {
    const std::shared_ptr<LoadTask> task = loader().LoadAsset(id);
    EXPECT_FALSE(task->success || task->processing) << id;
    EXPECT_TRUE(logged(line));
  }
  // Failures leave nothing behind, not even the halves of the circle between "hen" and "egg".
  EXPECT_THAT(loader().loadingAssets, IsEmpty());
  EXPECT_THAT(loader().loadedAssets, IsEmpty());
}

TEST_F(AssetLoading, PrefersTheWritableManifestUnlessItIsDamaged) {
  pack({packed("hat")});
  // The packed manifest has version 1. A readable stored one with version 5 wins, while the text
  // that breaks off after its version is ignored as a whole and version 1 comes back.
  for (const auto& [stored, version] : {std::pair{manifest_of(5, {}), 5}, {"{\"version\":5,", 1}}) {
    write("persistent/LocalAssetManifest.json", stored);
    EXPECT_EQ(AssetManifest::Load()->version, version);
  }
}

TEST_F(AssetLoading, OnAndroidThePackedFolderIsInsideTheAppsArchive) {
  // "lost" is listed in the manifest but has no entry in the archive, so being known is not enough
  // to load.
  write("app.apk", zip_of({{"assets/LocalAssetManifest.json", manifest_of(1, {{.ID = "hat"}, {.ID = "lost"}})},
                           {"assets/hat", bundle_with("hat")}}));
  device().system = OperatingSystem::android;
  device().folders.application = path("app.apk");

  loader().Init();
  EXPECT_TRUE(loader().LoadAsset("hat")->success);
  EXPECT_FALSE(loader().LoadAsset("lost")->success);
}

TEST_F(AssetLoading, ExtraDataIsMergedAndLookedUp) {
  const auto palette = [](int type, int red) { return fmt::format("{{type: {}, colors: [{{r: {}}}]}}", type, red); };
  // The second text wins over the first, type by type: male type 4 goes from red 2 to 4, type 5
  // keeps 3 and type 6 is added with 5. An empty female list for type 4 falls back to the common
  // colors, hence 1. The texts use bare keys and single quotes, which are accepted here.
  catalogue().UpdateManifestExtra(
      fmt::format("{{assetOrder: ['old'], commonFeatureColors: [{}], maleFeatureColors: [{}, {}]}}", palette(4, 1),
                  palette(4, 2), palette(5, 3)),
      fmt::format("{{assetOrder: ['assets/male/gif/a', 'assets/female/gif/b', 'assets/female/top/c'],"
                  " femaleFeatureColors: [{{type: 4, colors: []}}], maleFeatureColors: [{}, {}]}}",
                  palette(4, 4), palette(6, 5)));
  const AssetManifestExtraData& extra = *catalogue().assetManifestExtra;
  EXPECT_EQ(extra.GetColors(Sex::female, AssetType::haircut)->at(0).r, 1);
  EXPECT_EQ(extra.GetColors(Sex::male, AssetType::haircut)->at(0).r, 4);
  EXPECT_EQ(extra.GetColors(Sex::male, AssetType::eyebrow)->at(0).r, 3);
  EXPECT_EQ(extra.GetColors(Sex::male, AssetType::eyeball)->at(0).r, 5);
  EXPECT_EQ(extra.GetColors(Sex::female, AssetType::eyeball), std::nullopt);
  // Of the merged order only the female GIF is listed; the male one and the top are left out.
  EXPECT_THAT(catalogue().GetGifScenarios(), ElementsAre("assets/female/gif/b"));

  pack({{.ID = "lips", .extraInfo = R"({"hasCustomColors":true,"colors":[{"r":9}]})"}});
  // The manifest is on disk by now, but its extra data cannot be found until Init has read it.
  EXPECT_FALSE(AssetExtraData::Create("lips"));
  loader().Init();
  EXPECT_EQ(AssetExtraData::Create("lips")->colors.at(0).r, 9);

  EXPECT_EQ(catalogue().GetAssetID("thumbnails/assets/a"), "assets/a");
  EXPECT_EQ(catalogue().GetAssetID("short"), "");
  // The result takes its folder from the second ID and its last part from the first.
  EXPECT_EQ(catalogue().CombineSubAssetID("assets/eyeshape/round", "assets/eyelid/pink"), "assets/eyelid/round");
}

}  // namespace
}  // namespace Zandory
