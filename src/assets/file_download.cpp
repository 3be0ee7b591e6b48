#include "assets/file_download.h"

#include "assets/bundle_files.h"
#include "assets/bundle_names.h"
#include "assets/bundle_records.h"
#include "platform/bundle/bundle.h"
#include "platform/core/template.h"
#include "platform/core/text.h"
#include "platform/render/texture.h"
#include "platform/storage/archive.h"
#include "platform/storage/settings.h"
#include "shell/help.h"

namespace Zandory::NetworkService {
namespace {

constexpr std::size_t fragment_size = 4096;
constexpr std::size_t longest_message = 64 << 10;
/// A bundle is read whole to be opened, so it may be no larger than a suit once unpacked.
constexpr std::int64_t largest_bundle = largest_unpacked_archive;
/// An archive's own headers and names, for at most as many files as unpacking takes, fit in this beside its files.
constexpr std::int64_t archive_overhead = 8 << 20;

/// Throws unless the bytes are a bundle that holds, under the name, what the avatar loads from a bundle of the part: a
/// texture for a part that is painted on, an eye shape, or else a template to wear. Any asset will do for a part that
/// no updater loads.
void check_bundle(ByteView bytes, const std::string& file_name, const std::string& asset,
                  std::optional<AssetType> part) {
  const std::shared_ptr<Bundle> bundle = Bundle::parse(bytes, file_name);
  const auto refuse = [&](std::string_view kind) {
    throw std::runtime_error(fmt::format("it holds no {} \"{}\"", kind, asset));
  };
  using enum AssetType;
  switch (part.value_or(scenario)) {
    case eyeball:
    case mouth:
    case beard:
    case eyelash:
      if (!bundle->load<Texture>(asset)) refuse("texture");
      return;
    case eyeshape:
      if (!bundle->load<EyeShapeAsset>(asset)) refuse("eye shape");
      return;
    case top:
    case bottom:
    case shoe:
    case head:
    case haircut:
    case eyebrow:
    case glass:
    case suit:
      if (!bundle->load<Template>(asset)) refuse("template");
      return;
    default:
      if (!bundle->load<Asset>(asset)) refuse("asset");
  }
}

/// Throws unless the archive holds every garment of a suit, found as the avatar finds it in the unpacked folder.
void check_suit(const std::string& archive) {
  std::vector<std::string> names;
  for (const std::string& name : archived_names(archive)) {
    if (!contains(name, "/")) names.push_back(name);  // Those of the folder's top.
  }
  std::ranges::sort(names);
  const TextMap files = Help::suit_files(names);
  for (const char* garment : Help::suit_garment_keys) {
    if (files.count(garment) == 0) throw std::runtime_error(fmt::format("the suit has no {}", garment));
    const std::string& file = files.at(garment);
    try {
      check_bundle(read_archived_file(archive, file), file, file, AssetType::suit);
    } catch (const std::exception& error) {
      throw std::runtime_error(fmt::format("the suit's {}: {}", file, error.what()));
    }
  }
}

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

std::int64_t FileDownload::largest_body() const {
  return order.saveName.ends_with(".zip") ? largest_bundle + archive_overhead : largest_bundle;
}

bool FileDownload::is_suit_archive() const {
  const JsonValue& entry = order.requestPar;
  return entry.is_array() && entry.size() == 2 && contains(text_form(entry[0]), "suit") &&
         contains(order.saveName, ".zip");
}

bool FileDownload::put_in_place() {
  if (!partial_ || write_failed_) return false;  // No bundle is empty.
  try {
    partial_->sync();
    check_whole();
    if (is_suit_archive()) {
      const std::string folder = Help::GetSaveBundleName(text_form(order.requestPar[1]));
      return !folder.empty() && Help::Unzip(partial_path_, order.savePath + folder) == 1;
    }
    Help::CopyFileToPath(partial_path_, order.savePath + order.saveName);
    return true;
  } catch (const std::exception& error) {
    log_fault("The download of {} cannot be used: {}", order.saveName, error.what());
    return false;
  }
}

void FileDownload::check_whole() const {
  // What the server called a success may still be a page of its own, or half a file that ended with the connection.
  // Nor does a sound bundle under the item's name make it the item: the server may have sent another.
  if (order.saveName.ends_with(".zip")) {
    check_archive(partial_path_);
    return check_suit(partial_path_);  // A suit is worn whole, so it lacks none of its garments.
  }
  if (std::cmp_greater(std::filesystem::file_size(partial_path_), largest_bundle)) {
    throw std::runtime_error("it is too large");
  }
  check_bundle(read_file(partial_path_), std::filesystem::path(order.saveName).stem(), order.wanted.item,
               order.wanted.part);
}

}  // namespace Zandory::NetworkService
