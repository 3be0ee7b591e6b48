#pragma once

#include <optional>

#include "assets/request_context.h"

namespace Zandory::NetworkService {

/// One download of the queue: it writes the body to a partial file, and puts that in place once it is whole.
class FileDownload {
 public:
  struct Order {
    std::string url;
    JsonValue requestPar;
    ResultCallback saveResult;
    ProgressCallback DownloadProgress;
    ProgessType progesstype;
    std::string savePath;
    std::string saveName;
    RequestContext context;
    Wanted wanted;
  };

  explicit FileDownload(Order order);
  /// Leaves no partial file.
  ~FileDownload();

  /// Writes a batch of the body, and reports on each of its fragments.
  void ProcessFragments(const HttpResponse& response, const std::function<void(float)>& report);
  /// Deals with the partial file as a finished request calls for, and gives the result.
  ResultMap finish(const HttpResponse& response);

  /// The result for an outcome; `named` adds `Help::ASSETS_NAME`.
  ResultMap result(const std::string& outcome, bool named = false) const;

  /// A body longer than this could not be used, so it is not read.
  std::int64_t largest_body() const;

  const Order order;

 private:
  std::string length_key() const { return order.context.times + order.saveName; }
  std::string progress_key() const { return length_key() + "DownloadProgress"; }

  float updateProgress(int fragment_length) const;
  bool is_suit_archive() const;
  bool put_in_place();
  /// Throws unless the partial file opens as what it is meant to be: a suit's archive, or else the item's bundle.
  void check_whole() const;

  std::string partial_path_;
  std::optional<OutputFile> partial_;
  bool write_failed_ = false;
  /// The beginning of an error reply.
  std::string message_;
};

}  // namespace Zandory::NetworkService
