#include "assets/file_download.h"

#include "assets/bundle_files.h"
#include "assets/bundle_names.h"
#include "platform/bundle/bundle.h"
#include "platform/core/text.h"
#include "platform/storage/archive.h"
#include "platform/storage/settings.h"
#include "shell/help.h"

namespace Zandory::NetworkService {
namespace {

constexpr std::size_t fragment_size = 4096;
constexpr std::size_t longest_message = 64 << 10;
/// A bundle is read whole to be opened, so it may be no larger than a suit once unpacked.
constexpr std::uintmax_t largest_bundle = largest_unpacked_archive;

}  // namespace

FileDownload::FileDownload(Order given) : order(std::move(given)), partial_path_(Help::getTempDir() + length_key()) {}

FileDownload::~FileDownload() {
  std::error_code ignored;
  if (partial_) std::filesystem::remove(partial_path_, ignored);
}

void FileDownload::ProcessFragments(const HttpResponse& response, const std::function<void(float)>& report) {
  if (response.body.empty() || write_failed_) return;
  try {
    if (!partial_) {
      partial_.emplace(partial_path_);
      settings().set(progress_key(), 0);
      if (response.length) settings().set(length_key(), static_cast<int>(*response.length));
    }
    partial_->append(response.body);
  } catch (const std::system_error& error) {
    write_failed_ = true;
    return log_fault("A download cannot be written: {}", error.what());
  }

  if (!response.good_status()) {
    message_ += text_of(response.body).substr(0, longest_message - message_.size());
    return;
  }
  for (std::size_t done = 0; done < response.body.size(); done += fragment_size) {
    report(updateProgress(static_cast<int>(std::min(fragment_size, response.body.size() - done))));
  }
}

float FileDownload::updateProgress(int fragment_length) const {
  const int earlier = order.progesstype == ProgessType::fulldose ? settings().integer(progress_key()).value_or(0) : 0;
  const int counted = earlier + fragment_length;
  settings().set(progress_key(), counted);
  const int length = settings().integer(length_key()).value_or(0);
  const float progress = length > 0 ? static_cast<float>(counted) / static_cast<float>(length) : 0;
  log_info("{}progress==={}", order.saveName, progress);
  return progress;
}

ResultMap FileDownload::finish(const HttpResponse& response) {
  settings().remove(progress_key());
  settings().remove(length_key());
  if (response.ok()) return result(put_in_place() ? Help::SUCCES : Help::Fail, true);
  if (response.state == HttpState::no_response || response.state == HttpState::cut_short) {
    return result(Help::Fail, true);
  }
  return result(log_failure(response, message_), response.state == HttpState::finished);
}

ResultMap FileDownload::result(const std::string& outcome, bool named) const {
  ResultMap map = {
      {Help::SAVE_BUNDLE_NAME, order.saveName}, {Help::REQUEST_PAR, order.requestPar}, {Help::RESULT, outcome}};
  if (named) map[Help::ASSETS_NAME] = order.saveName;
  return map;
}

bool FileDownload::is_suit_archive() const {
  const JsonValue& entry = order.requestPar;
  return entry.is_array() && entry.size() == 2 && contains(text_form(entry[0]), "suit") &&
         contains(order.saveName, ".zip");
}

bool FileDownload::put_in_place() {
  if (!partial_ || write_failed_) return false;  // No bundle is empty.
  if (is_suit_archive()) {
    const std::string folder = Help::GetSaveBundleName(text_form(order.requestPar[1]));
    return !folder.empty() && Help::Unzip(partial_path_, order.savePath + folder) == 1;
  }
  try {
    partial_->sync();
    check_whole();
    Help::CopyFileToPath(partial_path_, order.savePath + order.saveName);
    return true;
  } catch (const std::exception& error) {
    log_fault("The download of {} cannot be used: {}", order.saveName, error.what());
    return false;
  }
}

void FileDownload::check_whole() const {
  // What the server called a success may still be a page of its own, or half a file that ended with the connection.
  if (order.saveName.ends_with(".zip")) return check_archive(partial_path_);
  if (std::filesystem::file_size(partial_path_) > largest_bundle) throw std::runtime_error("it is too large");
  Bundle::parse(read_file(partial_path_), std::filesystem::path(order.saveName).stem());
}

}  // namespace Zandory::NetworkService
