/*
 * Checks what happens to network notices, loaded bundles and the stored profile when the scene
 * changes or the user logs out. The fixture starts the app and adds an empty scene, so that a test
 * can leave Home without loading anything else.
 */
#include "assets/bundle_cache.h"
#include "assets/character_profile.h"
#include "platform/core/scenes.h"
#include "support/glb.h"
#include "support/host_test.h"

namespace Zandory {
namespace {

struct AssetServices : HostTest {
  AssetServices() {
    start();
    scenes().add("Elsewhere", [] {});
  }

  int toasts_after(ZandoryNetwork network) {
    new_calls();
    zandory_device_state(ZANDORY_NETWORK, network);
    phone->frames(3);
    return std::ranges::count(new_calls(), "_toast(Network disconnected.Check your network.)");
  }
};

TEST_F(AssetServices, LosingTheNetworkIsToldOnceButNotAtHome) {
  EXPECT_EQ(toasts_after(ZANDORY_NO_NETWORK), 0);
  ASSERT_TRUE(open("Elsewhere", "_loadSceneComplete"));
  EXPECT_EQ(toasts_after(ZANDORY_NO_NETWORK), 0);
  EXPECT_EQ(toasts_after(ZANDORY_MOBILE_NETWORK), 0);
  EXPECT_EQ(toasts_after(ZANDORY_NO_NETWORK), 1);
}

TEST_F(AssetServices, ASceneLoadEmptiesTheBundleCacheAndLogoutForgetsTheProfile) {
  // Only a weak pointer is kept, so the cache alone holds the asset alive. Expiry then shows that
  // the cache let it go; a shared pointer here would keep it alive.
  const std::weak_ptr<Asset> hat =
      QFrame::ResourceManager::instance().LoadAsset<Asset>(write("hat", bundle_with("hat")), "hat");
  CharacterProfile::LoadFromJson(R"({"sex":1})");
  EXPECT_FALSE(hat.expired());
  ASSERT_TRUE(open("Elsewhere", "_loadSceneComplete"));
  EXPECT_TRUE(hat.expired());

  phone->send("DownloadManager", "DownloadCharacterFeatures", "{}");
  phone->send("Home", "Logout");
  EXPECT_FALSE(is_file(CharacterProfile::file_path()));
  EXPECT_EQ(CharacterProfile::instance().sex, Sex::female);
  EXPECT_THAT(faults, IsEmpty());
}

}  // namespace
}  // namespace Zandory
