/*
 * Checks the batch download of the bundles that another character's profile names. Every start()
 * begins a new batch and empties `events`, which then collects the progress and status sent to the
 * host along with the handler's call, in order of arrival. Tests hold replies back on the local
 * server to catch a batch halfway, and compare the stored files with what was served.
 */
#include "avatar/profile/other_bundles.h"

#include "assets/bundle_names.h"
#include "assets/network_checks.h"
#include "platform/storage/files.h"
#include "support/archives.h"
#include "support/engine_test.h"
#include "support/glb.h"
#include "support/scripted_server.h"

namespace Zandory {
namespace {

struct OtherBundles : EngineTest {
  // A downloadable item has three parts: an address that is not used here, the address on the
  // test's server, and the name it is stored under.
  std::string value(const std::string& name) const { return "http://other," + server.url(name) + "," + name; }
  std::string file(const std::string& name) const { return "bundles/" + Help::GetSaveBundleName(value(name)); }

  void start(const TextMap& profile) {
    host.on_call = [this](const Host::Call& call) {
      if (call.function.starts_with("_orvelDownload")) events.push_back(Host::text_of(call.arguments.at(0)));
    };
    // Comes before the batch starts, because one with nothing to fetch reports everything during
    // the call.
    events.clear();
    DownLoadOtherCharaterBundles::instance().DownLoadOrCopyAssetBundle(
        profile, {this, [this](const TextMap&) { events.emplace_back("handler"); }});
  }

  bool reported(const char* status) {
    return until([&] { return std::ranges::count(events, status) > 0; });
  }

  ScriptedServer server;
  std::vector<std::string> events;
};

TEST_F(OtherBundles, EachMissingOneIsFetchedOnceAndASuitIsUnpacked) {
  server.serve("eyes", bundle_with_texture("eyes"));
  server.serve("suit", zip_of({{"suit_tops", bundle_with("suit_tops")},
                               {"suit_bottoms", bundle_with("suit_bottoms")},
                               {"suit_shoes", bundle_with("suit_shoes")}}));
  // Both eyeballs name the same item and are fetched once, the head has no address, and the color
  // is no item at all. That leaves two downloads, hence steps of 0.5 and 1.
  const TextMap profile{{"femaleeyeball", value("eyes")},
                        {"maleeyeball", value("eyes")},
                        {"femalehead", "g_head_a"},
                        {"femalecolor", value("no item")},
                        {"femalesuit", value("suit")}};
  start(profile);
  ASSERT_TRUE(reported("true"));
  EXPECT_THAT(events, ElementsAre("0.5", "1", "handler", "1", "true"));
  EXPECT_EQ(read(file("eyes")), bundle_with_texture("eyes"));
  EXPECT_EQ(read(file("suit") + "/suit_tops"), bundle_with("suit_tops"));
  // The archive is unpacked by way of this folder, and nothing may stay behind in it.
  EXPECT_THAT(listing("bundles/temp"), IsEmpty());

  start(profile);
  // Everything is stored now, so the batch ends within the call, and the handler comes last
  // instead of before the final status.
  EXPECT_THAT(events, ElementsAre("1", "true", "handler"));
}

TEST_F(OtherBundles, AStoredItemThatIsHalfABundleIsFetchedAgain) {
  server.serve("eyes", bundle_with_texture("eyes"));
  // Only the first 40 bytes are stored, so finding a file of that name must not be enough to skip
  // the download.
  write(file("eyes"), bundle_with_texture("eyes").substr(0, 40));
  start({{"femaleeyeball", value("eyes")}});
  ASSERT_TRUE(reported("true"));
  EXPECT_EQ(read(file("eyes")), bundle_with_texture("eyes"));
}

TEST_F(OtherBundles, ABatchWithAFailureNeverEndsWell) {
  for (const std::string bad : {"missing", "../escaped"}) {
    // Gives "after7" and "after10". With one name for both rounds the second would find its good
    // item already stored.
    const std::string good = "after" + std::to_string(bad.size());
    server.serve(good, bundle_with(good));
    start({{"femalesuit", value(bad)}, {"femalehaircut", value(good)}});
    ASSERT_TRUE(until([&] { return is_file(path(file(good))); }));
    // The good item is still fetched and counts as one of two, but no "true" follows the failure.
    EXPECT_THAT(events, ElementsAre("failure", "0.5"));
  }
}

TEST_F(OtherBundles, TheResultsOfAnEarlierBatchDoNotEndALaterOne) {
  server.serve("earlier", bundle_with("earlier"));
  server.serve("later", bundle_with("later"));
  start({{"femalehaircut", value("earlier")}});
  // No frame passes between the two starts, so the first download is still open. If its result
  // counted here, "true" could come before the later file is written.
  start({{"femalehaircut", value("later")}});
  ASSERT_TRUE(reported("true"));
  EXPECT_EQ(read(file("later")), bundle_with("later"));
}

TEST_F(OtherBundles, ABatchCountsOnlyTheFragmentsOfItsOwnDownloads) {
  const std::string earlier = bundle_of_size("earlier", 20000);
  server.serve("earlier", ScriptedServer::reply(earlier).holding_back(10000));
  server.serve("later", bundle_with("later"));
  start({{"femalehaircut", value("earlier")}});
  ASSERT_TRUE(until([&] { return !events.empty() && events.back() == "0.5"; }));

  start({{"femalehaircut", value("later")}});
  server.release();
  ASSERT_TRUE(reported("true"));
  // A single item gives one step of 1. No share of the earlier download appears, although that one
  // finishes as well and is stored.
  EXPECT_THAT(events, ElementsAre("1", "handler", "1", "true"));
  EXPECT_EQ(read(file("earlier")), earlier);
}

TEST_F(OtherBundles, LosingTheNetworkFailsOnlyABatchThatRuns) {
  start({});
  // The empty batch has already ended, so losing the network adds no failure to its events.
  NetWorkCheck::HandleErrorLikeNoNet();
  frames(2);
  EXPECT_THAT(events, ElementsAre("1", "true", "handler"));

  server.serve("slow", ScriptedServer::reply(std::string(20000, 'x')).holding_back(10000));
  start({{"femalehaircut", value("slow")}});
  ASSERT_TRUE(until([&] { return !events.empty() && events.back() == "0.5"; }));
  // The second loss finds no running batch, so "failure" is reported once.
  for (int loss = 0; loss < 2; ++loss) {
    NetWorkCheck::HandleErrorLikeNoNet();
    frames(2);
  }
  server.release();
  frames(5);
  // Progress comes in fragments of 4096 bytes out of 20,000: 4096 gives 0.2048, 8192 gives 0.4096,
  // and the 10,000 sent before the hold give 0.5. The bytes released later change nothing.
  EXPECT_THAT(events, ElementsAre("0.2048", "0.4096", "0.5", "failure"));
}

TEST_F(OtherBundles, AServerThatDoesNotAnswerCancelsTheRest) {
  // A refused connection ends the whole batch, unlike a single missing item: the glasses, listed
  // second, are never started.
  start(
      {{"femalehaircut", "http://other," + ScriptedServer::refusing_url() + ",hair"}, {"femaleglass", value("glass")}});
  ASSERT_TRUE(reported("failure"));
  frames(5);
  EXPECT_THAT(events, ElementsAre("failure"));
  EXPECT_FALSE(logged("--- Start Now : === " + server.url("glass")));
}

}  // namespace
}  // namespace Zandory
