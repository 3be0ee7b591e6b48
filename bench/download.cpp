#include <fmt/core.h>
#include <unistd.h>

#include <fstream>

#include "assets/item_download.h"
#include "platform/storage/files.h"
#include "ratio.h"
#include "support/glb.h"

namespace Zandory::Bench {
namespace {

constexpr int file_megabytes = 100;

struct Requester : Tracked {};

double resident_megabytes() {
  double pages = 0;
  std::ifstream("/proc/self/statm") >> pages >> pages;
  return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

/// An item of 100 MB through the download queue, against the curl program. Frames follow each other without a pause
/// and draw next to nothing, and the queue's own 100 ms pause is left out. The process is to grow by under 16 MB.
void download(benchmark::State& state) {
  Rig rig({.width = 1, .height = 1});
  const std::filesystem::path root = rig.folder.path / "served";
  std::filesystem::create_directories(root / "bundles");
  // A real bundle, since a download is checked before it is put in place.
  replace_file(root / "bundles/large", bytes_of(bundle_of_size("large", std::size_t{file_megabytes} << 20)));
  const Server::ContentServer server(root);
  const std::string url = server.url() + "bundles/large";
  rig.phone.start();
  rig.phone.wait("_loadSceneAssetsComplete");

  const double before = resident_megabytes();
  double peak = before;
  const auto subject = [&] {
    const Requester requester;
    std::optional<std::string> result;
    DownLoadAssetTypeBundle::instance().StartDownLoadAssetTyptBundle(
        url, {requester, [&](const ResultMap& map) { result = map.at(Help::RESULT); }}, {requester, [](float) {}},
        "large", {"large", AssetType::haircut});
    while (!result) {
      rig.frame();
      peak = std::max(peak, resident_megabytes());
    }
    if (result != Help::SUCCES) state.SkipWithError(result->c_str());
  };
  const std::string curl = fmt::format("curl --silent --fail --noproxy '*' --output '{}/floor' {}", root.string(), url);
  const auto floor = [&] {
    if (std::system(curl.c_str()) != 0) state.SkipWithError("curl failed");
  };
  compare(state, subject, floor, 3);
  state.counters["grown_mb"] = peak - before;
}

ZANDORY_BENCH(download, 5);

}  // namespace
}  // namespace Zandory::Bench
