/*
 * Tests how the resource manager opens, shares, unloads and reopens bundles, both at once and over
 * several frames. The fixture writes one good bundle and gathers asynchronous results in arrived,
 * in the order they come; a test calls frames to let pending loads finish before it looks.
 */
#include "assets/bundle_cache.h"

#include "platform/core/template.h"
#include "platform/render/texture.h"
#include "support/engine_test.h"
#include "support/glb.h"

namespace Zandory {
namespace {

using QFrame::ResourceManager;

struct BundleCache : EngineTest {
  static ResourceManager& cache() { return ResourceManager::instance(); }
  static std::shared_ptr<Template> load(const std::string& file) { return cache().LoadAsset<Template>(file, "hat"); }

  void load_async(const std::string& file) {
    cache().LoadAssetAsync<Template>(file, "hat", {this, [this](auto asset) { arrived.push_back(asset); }});
  }

  const std::string hat = write("bundles/hat", bundle_with("hat"));
  std::vector<std::shared_ptr<Template>> arrived;
};

TEST_F(BundleCache, OpensAFileOnceUntilItIsUnloaded) {
  std::shared_ptr<Template> first = load(hat);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(cache().LoadAsset<Template>(hat, "cap"), nullptr);
  EXPECT_EQ(cache().LoadAsset<Texture>(hat, "hat"), nullptr);
  // Nothing was written at this path, yet the loaded template comes back: the cache goes by the
  // file's name and not its folder.
  EXPECT_EQ(load(path("elsewhere/hat")), first);

  const std::function<void()> unloads[] = {[] { cache().Clear(true); }, Bundle::unload_all,
                                           [&] { cache().UnLoadAssetBundle(hat, true); }};
  for (const auto& unload : unloads) {
    unload();
    const std::shared_ptr<Template> again = load(hat);
    ASSERT_NE(again, nullptr);
    // first still holds the old template here, so the new one cannot get the same address by
    // chance.
    EXPECT_NE(again, first);
    EXPECT_NO_THROW(first->instantiate());
    first = again;
  }
  EXPECT_THAT(faults, IsEmpty());
}

TEST_F(BundleCache, TriesAFailedFileAgain) {
  const std::string late = write("bundles/late", "half a download");
  EXPECT_EQ(load(late), nullptr);
  EXPECT_TRUE(logged("ResourceManager::LoadAssetImpl Load AssetBundle error => " + late));
  load_async(late);
  // The first request must fail before the file is replaced, or both would find the good bundle.
  frames(3);
  write("bundles/late", bundle_with("hat"));
  load_async(late);
  frames(3);
  EXPECT_THAT(arrived, ElementsAre(nullptr, testing::NotNull()));

  EXPECT_EQ(load(""), nullptr);
  EXPECT_TRUE(logged("ResourceManager::LoadAsset abName is empty"));
}

TEST_F(BundleCache, LoadsInFlightShareOneBundleAndNeverCallBackAtOnce) {
  load_async(hat);
  load_async(hat);
  cache().LoadAssetAsync<Template>(hat, "hat", nullptr);
  frames(1);
  // A blocking load in the middle of the asynchronous ones must give the same template that they
  // deliver.
  const std::shared_ptr<Template> meanwhile = load(hat);
  frames(3);
  load_async(hat);
  // The third request is for a bundle already loaded, but its callback must still wait for a later
  // frame, so only two results are here.
  EXPECT_THAT(arrived, ElementsAre(meanwhile, meanwhile));

  cache().Clear(true);  // As a scene load does, right after the scene's components have asked.
  frames(4);
  EXPECT_THAT(arrived, ElementsAre(meanwhile, meanwhile, testing::NotNull()));
}

TEST_F(BundleCache, AnOpenThatIsCutOffDoesNotBlockTheNext) {
  load_async(hat);
  frames(1);
  world().destroy_scene();
  load_async(hat);
  frames(4);
  // Exactly one result: the request cut off with the scene never calls back, and the later one
  // still completes.
  EXPECT_THAT(arrived, ElementsAre(testing::NotNull()));
}

TEST_F(BundleCache, RefusesToLoadBeforeAnInstanceHasWoken) {
  Object& asleep = Object::create("Asleep");
  // Set inactive before the component is added, so that the component has not woken when it is
  // asked to load.
  asleep.set_active(false);
  auto& early = asleep.add<ResourceManager>();
  EXPECT_THAT([&] { early.LoadAsset<Asset>(hat, "hat"); },
              testing::ThrowsMessage<std::logic_error>("ResourceManager not Initialize"));
}

}  // namespace
}  // namespace Zandory
