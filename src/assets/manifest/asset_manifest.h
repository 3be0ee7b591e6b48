#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The files that say which assets there are, and where.
namespace Zandory::CommonUtils::AssetManagement {

enum class AssetLocation { PackedAsset, Downloaded };

struct AssetMetaData {
  /// Also the file's path below the folder that `location` names.
  std::string ID;
  /// In bytes.
  std::int64_t size = 0;
  int version = 0;
  AssetLocation location = AssetLocation::PackedAsset;
  std::vector<std::string> dependencies;
  std::string downloadURL;
  /// The JSON of an `AssetExtraData`.
  std::string extraInfo;

  /// What the asset counts for in the progress of several: its size, but never 0.
  double weight() const { return size > 0 ? static_cast<double>(size) : 1; }

  static void fields(auto& self, auto&& field) {
    field("ID", self.ID);
    field("size", self.size);
    field("version", self.version);
    field("location", self.location);
    field("dependencies", self.dependencies);
    field("downloadURL", self.downloadURL);
    field("extraInfo", self.extraInfo);
  }
};

/// The server's list of all assets, or the local list of those that are at hand.
struct AssetManifest {
  static constexpr char LOCAL_ASSET_MANIFEST[] = "LocalAssetManifest.json";

  int version = 0;
  std::optional<std::vector<AssetMetaData>> assetMetas;
  /// The JSON of an `AssetManifestExtraData`.
  std::string extraInfo;
  /// Whether this is the copy that came with the app.
  bool isPackingVersion = false;

  static void fields(auto& self, auto&& field) {
    field("version", self.version);
    field("assetMetas", self.assetMetas);
    field("extraInfo", self.extraInfo);
  }

  /// The writable copy or, if that is missing or damaged, the packed one.
  static std::optional<AssetManifest> Load();
  /// Replaces the writable copy; a failure is logged and leaves the old one.
  bool Save() const;
};

/// The assets that are still to be downloaded.
struct AssetDownloadManifest {
  static constexpr char DOWNLOAD_MANIFEST[] = "DownloadManifest.json";

  std::vector<AssetMetaData> assetMetas;

  static void fields(auto& self, auto&& field) { field("assetMetas", self.assetMetas); }

  /// Empty if the file is missing or damaged.
  static AssetDownloadManifest Load();
  bool Save() const;
};

/// The server's word on its latest manifest.
struct Version {
  int buildVersion = 0;
  std::string manifestDownloadURL;

  static void fields(auto& self, auto&& field) {
    field("buildVersion", self.buildVersion);
    field("manifestDownloadURL", self.manifestDownloadURL);
  }
};

}  // namespace Zandory::CommonUtils::AssetManagement

namespace Zandory::CommonUtils::DictionaryExtention {

template <class Map>
void Update(Map& dic, const typename Map::key_type& key, const typename Map::mapped_type& value) {
  dic.insert_or_assign(key, value);
}

}  // namespace Zandory::CommonUtils::DictionaryExtention
