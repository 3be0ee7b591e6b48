/*
 * Sends downloads one after another and passes their progress and results to whoever asked. The
 * public functions turn a request into an Order and hand it to Queue::add, which refuses it at
 * once or queues it. checkAndSendNextRequest sends the oldest when none is awaited; receive feeds
 * what arrives to the FileDownload and, at the end, reports the outcome and sends the next. The
 * state is one global Queue, and a download is reported on while its URL is in
 * mListForCurrentRequest.
 */
#include <deque>
#include <map>

#include "assets/file_download.h"
#include "assets/network_checks.h"
#include "framework/time_utils.h"
#include "platform/core/clock.h"
#include "shell/help.h"

namespace Zandory::NetworkService {
namespace {

using Download = std::shared_ptr<FileDownload>;
using Order = FileDownload::Order;

constexpr std::chrono::milliseconds pause_after_queueing{100};

std::string getTimeString() {
  return std::to_string(std::chrono::round<std::chrono::milliseconds>(now()).time_since_epoch().count());
}

/// Who hears of a download: the pair shared by other avatars' downloads, else the URL's latest, else the order's own.
template <class Listener>
Listener listener_for(const Order& order, const Listener& shared, const std::map<std::string, Listener>& by_url,
                      const Listener& own) {
  // An order that joins a live download gets no request of its own, so its listener is reached
  // through the map: if A and then B register for one URL, B hears the outcome.
  if (order.context.bDownloadForOtherCharator) return shared ? shared : own;
  const auto latest = by_url.find(order.url);
  return latest == by_url.end() ? own : latest->second;
}

struct Queue {
  void add(Order order) {
    const auto download = std::make_shared<FileDownload>(std::move(order));
    const Order& wanted = download->order;
    // A refused order never enters the queue; its listener is called before add returns.
    if (!Help::checkNetworkReachability()) return result_listener(wanted)(download->result(Help::NotNetWork));
    if (!is_plain_name(wanted.saveName)) {
      log_fault("A download cannot be saved as \"{}\"", wanted.saveName);
      return result_listener(wanted)(download->result(Help::Fail, true));
    }

    // If the same download is live, the new object is dropped and just its URL is listed, which is
    // enough for the live one to report to the listener registered last.
    if (!is_in_flight(wanted)) AssetBundlehttpRequestsList.push_back(download);
    mListForCurrentRequest.push_back(wanted.url);
    engine_clock().sleep(pause_after_queueing);
    checkAndSendNextRequest();
  }

  // The live list is kept, because a request already sent goes on. Its outcome is not reported
  // unless the URL is asked for again: is_in_flight then finds it, and add lists the URL anew.
  void cancel() {
    mListForCurrentRequest.clear();
    AssetBundlehttpRequestsList.clear();
    mDictSaveResult.clear();
    mDictDownloadProgress.clear();
    awaited.reset();
  }

  /// Only a download of the same kind and to the same file can stand in for an order.
  bool is_in_flight(const Order& order) const {
    return std::ranges::any_of(mListForLiveRequestNow, [&](const Download& download) {
      const Order& live = download->order;
      return live.url == order.url && live.savePath + live.saveName == order.savePath + order.saveName &&
             live.context.bDownloadForOtherCharator == order.context.bDownloadForOtherCharator;
    });
  }

  bool is_wanted(const Order& order) const { return std::ranges::count(mListForCurrentRequest, order.url) > 0; }
  bool bRequestNow() const { return awaited != nullptr; }

  ResultCallback result_listener(const Order& order) const {
    return listener_for(order, mSaveResult, mDictSaveResult, order.saveResult);
  }

  void checkAndSendNextRequest() {
    if (bRequestNow() || AssetBundlehttpRequestsList.empty()) return;
    awaited = AssetBundlehttpRequestsList.front();
    AssetBundlehttpRequestsList.pop_front();
    mListForLiveRequestNow.push_back(awaited);
    log_info("--- Start Now : === {}", awaited->order.url);
    // The callback holds its own copy of the pointer, which keeps the download alive after
    // cancel() has reset awaited.
    send({.url = awaited->order.url, .streamed = true, .largest_body = awaited->largest_body()},
         std::bind_front(&Queue::receive, this, awaited));
  }

  void receive(const Download& download, const HttpResponse& response) {
    const Order& order = download->order;
    const auto report = [&](float progress) {
      // Checked at each report, so a cancel silences a download that is still receiving.
      if (!is_wanted(order)) return;
      // Another avatar's download tells its progress to whoever asked for it, so that each batch counts its own.
      const bool own = order.context.bDownloadForOtherCharator && order.DownloadProgress;
      (own ? order.DownloadProgress
           : listener_for(order, mDownloadProgress, mDictDownloadProgress, order.DownloadProgress))(progress);
    };
    download->ProcessFragments(response, report);
    if (!response.done()) return;

    if (response.state == HttpState::no_response) NetWorkCheck::HandleErrorLikeNoNet();
    // Without a stated length the progress told so far was 0, so completion is told here.
    if (response.ok() && !response.length) report(1);
    // finish runs first, so a listener told of success finds the file in place.
    saveResultWithParam(download, download->finish(response));
    // The listener may have queued an order and so started the next download; this call then finds
    // one awaited and does nothing.
    checkAndSendNextRequest();
  }

  void saveResultWithParam(const Download& download, const ResultMap& result) {
    std::erase(mListForLiveRequestNow, download);  // First, so that the listener may ask for the same URL again.
    // A cancelled download may end while a newer one is awaited. Resetting regardless would let a
    // third start beside the newer one.
    if (awaited == download) awaited.reset();
    if (is_wanted(download->order)) result_listener(download->order)(result);
  }

  /// Not yet sent, oldest first.
  std::deque<Download> AssetBundlehttpRequestsList;
  /// The URLs asked for since the last cancel; only these are reported on.
  std::vector<std::string> mListForCurrentRequest;
  std::vector<Download> mListForLiveRequestNow;
  /// The live download that the next one waits for. Nothing waits for a cancelled one.
  Download awaited;

  std::map<std::string, ResultCallback> mDictSaveResult;
  std::map<std::string, ProgressCallback> mDictDownloadProgress;
  // Shared by the downloads for other avatars. Unlike the two maps, this pair outlasts cancel().
  ResultCallback mSaveResult;
  ProgressCallback mDownloadProgress;
};

Queue& queue() { return global<Queue>(); }

}  // namespace

void DownloadFileForAsset(const std::string& requestUrl, JsonValue parDictionary, ResultCallback saveResult,
                          ProgressCallback DownloadProgress, ProgessType progesstype, std::string savePath,
                          std::string saveName, Wanted wanted) {
  // Registered before queueing, as add may report a refusal at once. The key goes through
  // getRequestUrl just as the order's URL does; otherwise listener_for would not find it.
  queue().mDictSaveResult[getRequestUrl(requestUrl)] = saveResult;
  queue().mDictDownloadProgress[getRequestUrl(requestUrl)] = DownloadProgress;
  DownLoadFile(requestUrl, std::move(parDictionary), std::move(saveResult), std::move(DownloadProgress), progesstype,
               std::move(savePath), std::move(saveName), false, std::move(wanted));
}

void DownloadFileForOtherCharater(const std::string& requestUrl, JsonValue parDictionary, ResultCallback saveResult,
                                  ProgressCallback DownloadProgress, ProgessType progesstype, std::string savePath,
                                  std::string saveName, Wanted wanted) {
  // An empty callback keeps the shared one set earlier, whereas DownloadFileForAsset overwrites
  // its URL's entry even with an empty one.
  if (saveResult) queue().mSaveResult = saveResult;
  if (DownloadProgress) queue().mDownloadProgress = DownloadProgress;
  DownLoadFile(requestUrl, std::move(parDictionary), std::move(saveResult), std::move(DownloadProgress), progesstype,
               std::move(savePath), std::move(saveName), true, std::move(wanted));
}

void DownLoadFile(const std::string& requestUrl, JsonValue parDictionary, ResultCallback saveResult,
                  ProgressCallback DownloadProgress, ProgessType progesstype, std::string savePath,
                  std::string saveName, bool bForOtherCharator, Wanted wanted) {
  // Registers no listeners itself, so after a direct call the order's own serve where listener_for
  // finds no others.
  queue().add({getRequestUrl(requestUrl),
               std::move(parDictionary),
               std::move(saveResult),
               std::move(DownloadProgress),
               progesstype,
               std::move(savePath),
               std::move(saveName),
               {.times = getTimeString(), .bDownloadForOtherCharator = bForOtherCharator},
               std::move(wanted)});
}

void CancalRequest() { queue().cancel(); }

}  // namespace Zandory::NetworkService
