/*
 * Keeps one current profile in global state and moves it between memory, its JSON file and its
 * listeners. instance() loads on demand, so callers need no call to Load first. An edit starts
 * with StartModification or UpdateSex, changes entries through UpdateSelectedFeature, and ends in
 * Save or CancelModification. For a cancel to restore anything, the caller must have put a copy
 * into sSavedInstance beforehand; Save and a cancel both leave that copy empty.
 */
#include "assets/character_profile.h"

#include <algorithm>

#include "framework/file_utility.h"
#include "framework/json_records.h"
#include "framework/time_utils.h"
#include "platform/device/device.h"

namespace Zandory {
namespace {

namespace FileUtility = CommonUtils::FileUtility;

struct ProfileState {
  std::optional<CharacterProfile> sInstance;
  std::optional<CharacterProfile> sSavedInstance;
  // Used when Load has to make an empty profile; one read from the file keeps its own sex.
  Sex _selectedSex = Sex::female;
  int modifiedStamp = 0;
  bool sIsModifying = false;
  CharacterProfile::OnSexUpdate onSexUpdate;
  CharacterProfile::OnAssetUpdate onAssetUpdate;
  CharacterProfile::OnProfileSave onProfileSave;
};

ProfileState& state() { return global<ProfileState>(); }

bool adopt(std::string_view json, std::string_view source) {
  try {
    auto profile = parse_record<CharacterProfile>(json);
    if (profile.sex != Sex::male) profile.sex = Sex::female;
    // Reached only once parsing has succeeded, so a bad text leaves the current profile alone.
    state().sInstance = std::move(profile);
    return true;
  } catch (const JsonError& error) {
    log_fault("{} is not a character profile: {}", source, error.what());
    return false;
  }
}

int seconds_since_2018() {
  using namespace std::chrono;
  // Counting from 2018 instead of 1970 keeps the seconds within a 32-bit int until 2086.
  return static_cast<int>(duration_cast<std::chrono::seconds>(now() - sys_days(2018y / January / 1)).count());
}

}  // namespace

CharacterProfile& CharacterProfile::instance() {
  Load();
  return *state().sInstance;
}

std::string CharacterProfile::file_path() { return device().folders.persistent + "/" + FILE_NAME; }

int CharacterProfile::modifiedStamp() { return state().modifiedStamp; }
bool& CharacterProfile::sIsModifying() { return state().sIsModifying; }
std::optional<CharacterProfile>& CharacterProfile::sSavedInstance() { return state().sSavedInstance; }
CharacterProfile::OnSexUpdate& CharacterProfile::onSexUpdate() { return state().onSexUpdate; }
CharacterProfile::OnAssetUpdate& CharacterProfile::onAssetUpdate() { return state().onAssetUpdate; }
CharacterProfile::OnProfileSave& CharacterProfile::onProfileSave() { return state().onProfileSave; }

void CharacterProfile::Load() {
  if (state().sInstance) return;
  const std::string path = file_path();
  log_info("CharacterProfile path : {}", path);
  const bool exists = FileUtility::Exists(path);
  log_info("CharacterProfile {}", exists ? "exist" : "doesn't exist");
  if (!exists || !LoadFromFile(path)) state().sInstance = CharacterProfile{.sex = state()._selectedSex};
}

bool CharacterProfile::LoadFromFile(const std::string& path) {
  if (!adopt(FileUtility::ReadText(path), path)) return false;
  // adopt has set sInstance by now, so the Load inside instance() returns at once instead of
  // coming back here. The flag is not among the stored fields and has to be set by hand.
  instance().hasSavedProfile = true;
  return true;
}

bool CharacterProfile::LoadFromJson(const std::string& json) {
  log_info("999999=={}", json);
  if (!adopt(json, "The text")) return false;
  instance().Save();
  return true;
}

void CharacterProfile::LoadDefault(Sex sex) { instance().sex = sex; }

void CharacterProfile::Reset() {
  log_info("CharacterProfile is reset");
  state().modifiedStamp = 0;
  state()._selectedSex = Sex::female;
  state().sInstance.reset();
  state().sSavedInstance.reset();
  // If the file stayed, the next instance() would read the forgotten profile back.
  FileUtility::DeleteFile(file_path());
}

void CharacterProfile::UpdateSex(Sex sex) {
  StartModification();
  state()._selectedSex = sex;
  LoadDefault(sex);
  // Raised last, so that a listener that asks instance() finds the new sex.
  onSexUpdate().raise(sex);
}

void CharacterProfile::CancelModification() {
  sIsModifying() = false;
  // Taking the copy empties it, so a second cancel changes nothing. Without a copy the edits stay.
  if (sSavedInstance()) state().sInstance = std::exchange(sSavedInstance(), std::nullopt);
}

void CharacterProfile::Save() {
  ++state().modifiedStamp;
  hasSavedProfile = true;
  sIsModifying() = false;
  // Set before the record is written, so that the file carries it.
  lastUpdateTime = seconds_since_2018();
  Validate();
  try {
    FileUtility::CreateFolder(file_path());
    replace_file(file_path(), bytes_of(write_json(write_record(*this))));
    log_info("Character profile saved.");
  } catch (const std::exception& error) {
    log_fault("CharacterProfile save failed : {}", error.what());
  }
  sSavedInstance().reset();
  onProfileSave().raise();
}

void CharacterProfile::Validate() const {
  const std::string foreign = "assets/" + name_of(sex == Sex::male ? Sex::female : Sex::male);
  if (std::ranges::none_of(selectedFeatures, [&](const auto& entry) { return entry.assetID.starts_with(foreign); })) {
    return;
  }
  log_error("Feature error, load default!");
  LoadDefault(sex);
}

bool CharacterProfile::IsModified() const {
  const auto same = [](const FeatureDesc& a, const FeatureDesc& b) {
    return a.assetID == b.assetID && a.color == b.color;
  };
  const std::optional<CharacterProfile>& saved = sSavedInstance();
  // Having no copy counts as modified, so this is true right after a save. Entries are compared in
  // order: the same two swapped are a change.
  return !saved || saved->sex != sex || !std::ranges::equal(selectedFeatures, saved->selectedFeatures, same);
}

FeatureDesc* CharacterProfile::GetSelectedFeature(AssetType part) {
  const auto found = std::ranges::find(selectedFeatures, part, &FeatureDesc::part);
  // Points into the vector, so it must not be kept while entries are added or the profile is
  // replaced.
  return found == selectedFeatures.end() ? nullptr : &*found;
}

void CharacterProfile::UpdateSelectedFeature(AssetType part, const std::string& assetID) {
  FeatureDesc* entry = GetSelectedFeature(part);
  if (!entry || !sIsModifying()) return;
  entry->assetID = assetID;
  onAssetUpdate().raise(part, assetID);
}

void CharacterProfile::UpdateSelectedFeature(AssetType part, Color color) {
  FeatureDesc* entry = GetSelectedFeature(part);
  // Unlike a new asset, a new colour raises no signal. Channels become bytes: 0.2 is stored as 51,
  // and 1.5 as 255.
  if (entry && sIsModifying()) entry->color = ColorBytes::from(color);
}

}  // namespace Zandory
