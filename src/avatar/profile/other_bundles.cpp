/*
 * Works out which bundles of a profile are not whole on disk, requests them and follows them as
 * one batch. The set of awaited save names ties it together: a result takes its name out, progress
 * counts only while its name is in, and the batch is complete when the set is empty and nothing
 * has failed. Starting a batch resets this state first, so late answers to names that are no
 * longer awaited are dropped. A lost network empties the set and ends the batch as failed.
 */
#include "avatar/profile/other_bundles.h"

#include "assets/bundle_files.h"
#include "assets/bundle_names.h"
#include "assets/network_checks.h"
#include "avatar/profile/dictionary.h"
#include "platform/storage/files.h"
#include "shell/help.h"
#include "shell/home_native.h"

namespace Zandory {
namespace {

struct MissingBundle {
  JsonValue entry;
  std::string url;
  /// "" for a value that names no file.
  std::string save_name;
  Wanted wanted;
};

/// The part of a profile's key, such as "femalehaircut".
std::optional<AssetType> part_of(const std::string& key) {
  for (const Sex sex : {Sex::female, Sex::male}) {
    // "femalehaircut" loses its first six characters and is looked up as "haircut". "female" does
    // not start with "male", so the order of the two tries does not matter.
    if (key.starts_with(name_of(sex))) return asset_type_named(std::string_view(key).substr(name_of(sex).size()));
  }
  return std::nullopt;
}

/// Each only once, however many entries name it.
std::vector<MissingBundle> missing_bundles(const TextMap& profile, const std::string& folder) {
  std::vector<MissingBundle> missing;
  for (const auto& [key, value] : profile) {
    if (contains(key, "color") || !Help::is_download_value(value)) continue;
    const bool suit = key == "femalesuit" || key == "malesuit";
    std::string save_name = Help::GetSaveBundleName(value);
    if (!save_name.empty()) {
      // A suit is a folder of several files and has its own test; the other items are single
      // files.
      const bool whole = suit ? Help::IsWholeSuit(folder + save_name) : Help::IsWholeBundle(folder + save_name);
      if (whole) continue;
      // Added only after the test above, which looks for the suit's folder, while the download is
      // saved as an archive.
      if (suit) save_name += ".zip";
    }
    // Results are matched by save name alone, so two entries with the same name could not be told
    // apart. It also keeps the number of downloads equal to the number of awaited names.
    if (std::ranges::count(missing, save_name, &MissingBundle::save_name) > 0) continue;
    missing.push_back({JsonValue::array({key, value}),
                       Help::GetCurrentPlanfromAssetsBundleUrl(value),
                       save_name,
                       {Help::GetCurrentAssetBunldeName(value), part_of(key)}});
    log_error("{}need download url==={}", suit ? "suit " : "", missing.back().url);
  }
  return missing;
}

void report_complete() {
  HomeNative::_orvelDownloadProcess("1");
  HomeNative::_orvelDownloadDataStatus("true");
}

}  // namespace

DownLoadOtherCharaterBundles::DownLoadOtherCharaterBundles() {
  NetWorkCheck::netWorkCheckDelegate().connect(this, [this](int index) { NetWorkChange(index); });
}

void DownLoadOtherCharaterBundles::DownLoadOtherWithJson(const std::string& jsonPath,
                                                         Handler myotherAssetBundleDownLoadHander) {
  log_info("1 DownLoadOtherWithJson == {}", jsonPath);
  otherAssetBundleDownLoadHander = std::move(myotherAssetBundleDownLoadHander);
  DownLoadOrCopyAssetBundle(Help::JsonCheck(jsonPath), nullptr);
}

void DownLoadOtherCharaterBundles::DownLoadOrCopyAssetBundle(std::optional<TextMap> otherDictionary,
                                                             Handler handerDownloadComplete) {
  if (handerDownloadComplete) otherAssetBundleDownLoadHander = std::move(handerDownloadComplete);
  DownLoadProgess = 0;
  awaited_.clear();
  failed_ = false;
  // Comes after the reset, which is how a call without a map ends the running batch.
  if (!otherDictionary) return;
  otherCharacrDictionary = std::move(*otherDictionary);

  const std::string folder = Help::GetBodyABSaveFolder();
  const std::vector<MissingBundle> missing = missing_bundles(otherCharacrDictionary, folder);
  DownLoadCout = missing.size();
  if (missing.empty()) {
    report_complete();
    return otherAssetBundleDownLoadHander(TextMap(otherCharacrDictionary));
  }

  // All names go in before the first request, so a result that arrives early cannot empty the set
  // and complete the batch too soon.
  for (const MissingBundle& bundle : missing) awaited_.insert(bundle.save_name);
  for (const MissingBundle& bundle : missing) {
    NetworkService::DownloadFileForOtherCharater(
        bundle.url, bundle.entry, {this, [this](const ResultMap& result) { AssetBunldeDownLoadResult(result); }},
        {this,
         [this, name = bundle.save_name](float share) {
           if (awaited_.contains(name)) AssetBunldeLoadProgess(share);
         }},
        ProgessType::augmenter, folder, bundle.save_name, bundle.wanted);
  }
}

void DownLoadOtherCharaterBundles::AssetBunldeDownLoadResult(const ResultMap& resultDic) {
  const std::string save_name = resultDic.value(Help::SAVE_BUNDLE_NAME, "");
  // Also drops a second result for the same file, since the first has taken the name out.
  if (awaited_.erase(save_name) == 0) return;

  const std::string result = resultDic.value(Help::RESULT, "");
  if (result == Help::SUCCES) return autoCheckEnd();
  fail();
  // After a timeout the file is left as it is; any other failure deletes it.
  if (result != Help::TIMEOUT && result != Help::ConnectionTimedOut) Help::DelAssetBundleWithSaveName(save_name);
}

void DownLoadOtherCharaterBundles::AssetBunldeLoadProgess(float progess) {
  DownLoadProgess += progess;
  // The shares are increments that add up over the files: with two downloads, 0.5 of one and 0.25
  // of the other give 0.375. The count is not zero here, because shares come in only while a name
  // is awaited.
  const double share = std::min(1.0, DownLoadProgess / static_cast<double>(DownLoadCout));
  HomeNative::_orvelDownloadProcess(fmt::format("{:.7G}", static_cast<float>(share)));
}

void DownLoadOtherCharaterBundles::autoCheckEnd() {
  // One failure marks the whole batch, so successes that come after it only shorten the set.
  if (!awaited_.empty() || failed_) return;
  otherAssetBundleDownLoadHander(TextMap(otherCharacrDictionary));  // A copy, since it may start the next batch.
  report_complete();
}

void DownLoadOtherCharaterBundles::NetWorkChange(int index) {
  log_info("DownLoadOtherCharaterBundles NetWorkChange {}", index);
  if (index != 0) return;
  NetworkService::CancalRequest();
  // Between batches the loss of the network is no failure, and the host is told nothing.
  if (awaited_.empty()) return;
  awaited_.clear();  // The batch has ended: what it waits for will not come.
  fail();
}

void DownLoadOtherCharaterBundles::fail() {
  failed_ = true;
  HomeNative::_orvelDownloadDataStatus("failure");
}

}  // namespace Zandory
