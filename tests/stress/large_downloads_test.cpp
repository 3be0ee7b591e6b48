#include "assets/bundle_names.h"
#include "assets/item_download.h"
#include "platform/bundle/bundle.h"
#include "platform/storage/archive.h"
#include "support/archives.h"
#include "support/engine_test.h"
#include "support/glb.h"
#include "support/scripted_server.h"

// Bodies of hundreds of megabytes, which the short table of download faults leaves out for time.
namespace Zandory {
namespace {

constexpr std::size_t megabytes = 1 << 20;

struct LargeDownloads : EngineTest, testing::WithParamInterface<std::tuple<std::size_t, bool>> {
  std::size_t size() const { return std::get<0>(GetParam()) * megabytes; }
  bool suit() const { return std::get<1>(GetParam()); }

  std::string result_of(const std::string& url) {
    std::string result;
    const JsonValue entry = suit() ? JsonValue::array({"malesuit", value(url)}) : JsonValue();
    const ResultCallback heard{this, [&](const ResultMap& map) { result = map.at("result"); }};
    if (suit()) {
      NetworkService::DownloadFileForOtherCharater(url, entry, heard, nullptr, ProgessType::augmenter,
                                                   Help::GetBodyABSaveFolder(), "item.zip");
    } else {
      DownLoadAssetTypeBundle::instance().StartDownLoadAssetTyptBundle(url, heard, nullptr, "item");
    }
    // A slow machine may take more than one wait for a body this large.
    for (int wait = 0; wait < 12 && result.empty(); ++wait) (void)until([&] { return !result.empty(); });
    return result;
  }

  static std::string value(const std::string& url) { return url + "," + url + ",item"; }

  /// Whether a whole download of that URL is in place and opens.
  bool opens(const std::string& url) const {
    if (!suit()) return Bundle::open(path("bundles/item")) != nullptr;
    return Bundle::open(path("bundles/" + Help::GetSaveBundleName(value(url)) + "/b_a022_tops")) != nullptr;
  }

  /// A bundle, or a suit's archive that holds one, of about `bytes` in all.
  std::string body(std::size_t bytes) const {
    const std::string bundle = bundle_of_size("b_a022_tops", bytes);
    return suit() ? zip_of({{"b_a022_tops", bundle, S_IFREG | 0644, false}}) : bundle;
  }

  ScriptedServer server;
};

TEST_P(LargeDownloads, AreTakenUpToTheLimitAndNeverLeaveAPart) {
  const std::string url = server.serve("large", body(size()));
  const bool fits = size() <= largest_unpacked_archive;
  EXPECT_EQ(result_of(url), fits ? "saveSucces" : "saveFail");
  EXPECT_EQ(opens(url), fits);
  EXPECT_THAT(listing("bundles/temp"), IsEmpty());

  const std::string next = server.serve("next", body(10'000));
  EXPECT_EQ(result_of(next), "saveSucces");
  EXPECT_TRUE(opens(next));
  EXPECT_THAT(listing("bundles/temp"), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, LargeDownloads, testing::Combine(testing::Values<std::size_t>(100, 300), testing::Bool()),
                         [](const auto& info) {
                           return fmt::format("{}MB{}", std::get<0>(info.param),
                                              std::get<1>(info.param) ? "Suit" : "Bundle");
                         });

}  // namespace
}  // namespace Zandory
