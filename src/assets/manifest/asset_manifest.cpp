/*
 * Keeps two JSON manifests in the writable asset folder: the local asset table and the list of
 * pending downloads. Both are read through one template that turns a failed read or parse into an
 * empty result, so loading can fall back to the packed table or to an empty list.
 */
#include "assets/manifest/asset_manifest.h"

#include "assets/manifest/asset_loader.h"
#include "framework/file_utility.h"
#include "framework/json_records.h"
#include "platform/device/device.h"

namespace Zandory::CommonUtils::AssetManagement {
namespace {

template <class Manifest>
std::optional<Manifest> read_manifest(const std::string& path) {
  try {
    return parse_record<Manifest>(text_of(AssetLoader::read(path)));
  } catch (const std::exception& error) {
    log_fault("Load asset manifest failed, error : {}, path : {}", error.what(), path);
    return std::nullopt;
  }
}

std::optional<AssetManifest> read_packed_manifest() {
  const std::string path = AssetLoader::packedAssetPath() + AssetManifest::LOCAL_ASSET_MANIFEST;
  // On Android the read is tried without this check, so a missing file is reported by
  // `read_manifest` instead.
  if (device().system != OperatingSystem::android && !is_file(path)) {
    log_error("Local asset manifest doesn't exsit, path : {}", path);
    return std::nullopt;
  }
  std::optional<AssetManifest> manifest = read_manifest<AssetManifest>(path);
  // `fields` leaves this flag out, so it never comes from the JSON and has to be set here; a table
  // from the writable folder keeps false.
  if (manifest) manifest->isPackingVersion = true;
  return manifest;
}

}  // namespace

std::optional<AssetManifest> AssetManifest::Load() {
  const std::string path = AssetLoader::assetPath() + LOCAL_ASSET_MANIFEST;
  // A damaged file gives the same empty result as a missing one, so both lead to the packed table.
  std::optional<AssetManifest> manifest = is_file(path) ? read_manifest<AssetManifest>(path) : std::nullopt;
  if (!manifest) manifest = read_packed_manifest();
  if (manifest) log_info("Local version : {}", manifest->version);
  return manifest;
}

bool AssetManifest::Save() const {
  const std::string path = AssetLoader::assetPath() + LOCAL_ASSET_MANIFEST;
  const bool written = FileUtility::WriteText(path, write_json(write_record(*this)));
  if (!written) log_error("Write file failed, path : {}", path);
  return written;
}

AssetDownloadManifest AssetDownloadManifest::Load() {
  const std::string path = AssetLoader::assetPath() + DOWNLOAD_MANIFEST;
  if (!is_file(path)) return {};
  return read_manifest<AssetDownloadManifest>(path).value_or(AssetDownloadManifest());
}

bool AssetDownloadManifest::Save() const {
  const std::string path = AssetLoader::assetPath() + DOWNLOAD_MANIFEST;
  const bool written = FileUtility::WriteText(path, write_json(write_record(*this)));
  if (!written) log_error("Write file failed : {}", path);
  return written;
}

}  // namespace Zandory::CommonUtils::AssetManagement
