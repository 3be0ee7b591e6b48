#pragma once

#include <optional>
#include <string>
#include <vector>

#include "assets/asset_type.h"
#include "assets/color_bytes.h"
#include "platform/core/signal.h"

namespace Zandory {

struct FeatureDesc {
  AssetType part = AssetType::top;
  /// "assets/SEX/PART/BUNDLE"
  std::string assetID;
  ColorBytes color;

  static void fields(auto& self, auto&& field) {
    field("part", self.part);
    field("assetID", self.assetID);
    field("color", self.color);
  }
};

/// The older description of the user's avatar. Its file lasts only until it has been migrated; after that the profile
/// is above all where the selected sex is kept: `CharacterProfile::instance().sex`.
struct CharacterProfile {
  static constexpr char FILE_NAME[] = "Character Profile.json";
  static constexpr char DEFAULT_PROFILE_PATH[] = "Default Profile";

  using OnSexUpdate = Signal<Sex>;
  using OnAssetUpdate = Signal<AssetType, const std::string&>;
  using OnProfileSave = Signal<>;

  Sex sex = Sex::female;
  /// Whole seconds from 2018-01-01 00:00 UTC to the last save.
  int lastUpdateTime = 0;
  std::vector<FeatureDesc> selectedFeatures;
  /// Whether it came from the file or has been saved.
  bool hasSavedProfile = false;

  static void fields(auto& self, auto&& field) {
    field("sex", self.sex);
    field("lastUpdateTime", self.lastUpdateTime);
    field("selectedFeatures", self.selectedFeatures);
  }

  /// The current profile, loaded on first use. Do not keep the reference: `Reset` ends it.
  static CharacterProfile& instance();
  static std::string file_path();

  /// Saves since the last reset.
  static int modifiedStamp();
  /// Whether the profile is being edited.
  static bool& sIsModifying();
  /// What `CancelModification` returns to and `IsModified` compares with. The engine itself keeps none.
  static std::optional<CharacterProfile>& sSavedInstance();

  static OnSexUpdate& onSexUpdate();
  static OnAssetUpdate& onAssetUpdate();
  static OnProfileSave& onProfileSave();

  /// Unless there is a current profile, takes it from the file, or else makes an empty one of the sex last chosen.
  static void Load();
  // These replace the current profile. Given something that is no profile, they log a fault and change nothing.
  static bool LoadFromFile(const std::string& path);
  /// Also saves it.
  static bool LoadFromJson(const std::string& json);
  /// Sets the current profile's sex, and nothing else.
  static void LoadDefault(Sex sex);
  /// Forgets the profile and the chosen sex, and deletes the file.
  static void Reset();

  /// Begins editing, and raises `onSexUpdate` even if the sex is the same.
  static void UpdateSex(Sex sex);
  static void StartModification() { sIsModifying() = true; }
  static void CancelModification();

  static std::vector<FeatureDesc> DeepCopyDesc(const std::vector<FeatureDesc>& src) { return src; }

  /// Writes the file and ends editing. A failure is logged, and `onProfileSave` is raised all the same.
  void Save();
  /// Logs an entry that belongs to the other sex.
  void Validate() const;
  bool IsModified() const;
  CharacterProfile Clone() const { return *this; }

  /// The first entry for the part, or null.
  FeatureDesc* GetSelectedFeature(AssetType part);
  // These do nothing unless the profile is being edited and has an entry for the part.
  void UpdateSelectedFeature(AssetType part, const std::string& assetID);
  void UpdateSelectedFeature(AssetType part, Color color);
};

}  // namespace Zandory
