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

namespace fs = std::filesystem;

constexpr std::size_t megabytes = 1 << 20;

struct LargeDownloads : EngineTest, testing::WithParamInterface<std::tuple<std::size_t, bool, bool>> {
  std::size_t size() const { return std::get<0>(GetParam()) * megabytes; }
  bool suit() const { return std::get<1>(GetParam()); }
  bool announced() const { return std::get<2>(GetParam()); }

  std::string result_of(const std::string& url) {
    std::string result;
    const JsonValue entry = suit() ? JsonValue::array({"malesuit", value(url)}) : JsonValue();
    const ResultCallback heard{this, [&](const ResultMap& map) { result = map.at("result"); }};
    const ProgressCallback progress{this, [&](float) {
                                      if (++fragments % 1024 == 0)
                                        largest_partial = std::max(largest_partial, in_temp());
                                    }};
    if (suit()) {
      NetworkService::DownloadFileForOtherCharater(url, entry, heard, progress, ProgessType::augmenter,
                                                   Help::GetBodyABSaveFolder(), "item.zip", {"item", AssetType::suit});
    } else {
      DownLoadAssetTypeBundle::instance().StartDownLoadAssetTyptBundle(url, heard, progress, "item",
                                                                       {"item", AssetType::haircut});
    }
    // A slow machine may take more than one wait for a body this large.
    for (int wait = 0; wait < 12 && result.empty(); ++wait) (void)until([&] { return !result.empty(); });
    return result;
  }

  static std::string value(const std::string& url) { return url + "," + url + ",item"; }

  std::uintmax_t in_temp() const {
    std::uintmax_t bytes = 0;
    for (const fs::directory_entry& file : fs::directory_iterator(path("bundles/temp"))) bytes += file.file_size();
    return bytes;
  }

  /// Whether a whole download of that URL is in place and opens.
  bool opens(const std::string& url) const {
    if (!suit()) return Bundle::open(path("bundles/item")) != nullptr;
    return Bundle::open(path("bundles/" + Help::GetSaveBundleName(value(url)) + "/item_tops")) != nullptr;
  }

  /// A bundle, or a suit's archive of whose garments the top takes nearly all, of about `bytes` in all.
  ScriptedServer::Reply body(std::size_t bytes) const {
    std::string body = bundle_of_size("item", bytes);
    if (suit()) {
      body = zip_of({{"item_tops", bundle_of_size("item_tops", bytes - 20'000), S_IFREG | 0644, false},
                     {"item_bottoms", bundle_with("item_bottoms")},
                     {"item_shoes", bundle_with("item_shoes")}});
    }
    return announced() ? ScriptedServer::reply(body) : ScriptedServer::without_length(body);
  }

  std::size_t fragments = 0;
  std::uintmax_t largest_partial = 0;
  ScriptedServer server;
};

TEST_P(LargeDownloads, AreTakenUpToTheLimitAndNeverLeaveAPart) {
  const std::string url = server.serve("large", body(size()));
  const bool fits = size() <= largest_unpacked_archive;
  // What cannot be used is cut off as it comes, or not read at all when it says its length.
  EXPECT_EQ(result_of(url), fits ? "saveSucces" : "Request Aborted!");
  EXPECT_EQ(opens(url), fits);
  EXPECT_THAT(listing("bundles/temp"), IsEmpty());
  if (!fits) {
    EXPECT_LE(largest_partial, announced() ? 0 : largest_unpacked_archive + (8 << 20));
  }
  RecordProperty("largest_partial_mb", std::to_string(static_cast<double>(largest_partial) / 1e6));

  const std::string next = server.serve("next", body(40'000));
  EXPECT_EQ(result_of(next), "saveSucces");
  EXPECT_TRUE(opens(next));
  EXPECT_THAT(listing("bundles/temp"), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, LargeDownloads,
                         testing::Combine(testing::Values<std::size_t>(100, 300), testing::Bool(), testing::Bool()),
                         [](const auto& info) {
                           return fmt::format("{}MB{}{}", std::get<0>(info.param),
                                              std::get<1>(info.param) ? "Suit" : "Bundle",
                                              std::get<2>(info.param) ? "WithLength" : "WithoutLength");
                         });

}  // namespace
}  // namespace Zandory
