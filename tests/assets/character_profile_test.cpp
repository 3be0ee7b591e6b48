/*
 * Follows a character profile from its JSON file into the shared instance and back to disk. The
 * fixture writes the file first and a test then asks for the instance, which reads that file, so
 * the order of the two matters. Edits are watched through the update signals, and saves through
 * the log, the file's text and the profile that stays in memory.
 */
#include "assets/character_profile.h"

#include "framework/file_utility.h"
#include "framework/time_utils.h"
#include "support/engine_test.h"

namespace Zandory {
namespace {

using CommonUtils::FileUtility::ReadText;

// Key order and spacing matter here, as the first test compares the saved file with this text
// character by character.
constexpr char features[] =
    R"([{"part":4,"assetID":"assets/male/haircut/b_hair","color":{"r":255,"g":128,"b":0,"a":255}}])";

struct Profile : EngineTest {
  std::string store(int sex) {
    return write("persistent/Character Profile.json",
                 fmt::format(R"({{"sex":{},"lastUpdateTime":7,"selectedFeatures":{}}})", sex, features));
  }
};

TEST_F(Profile, IsWrittenAsItWasReadWithTheTimeOfTheSave) {
  const std::string file = store(1);
  CharacterProfile& profile = CharacterProfile::instance();
  EXPECT_TRUE(profile.hasSavedProfile);
  EXPECT_EQ(profile.GetSelectedFeature(AssetType::top), nullptr);

  profile.Save();
  EXPECT_NEAR(profile.lastUpdateTime, QFrame::TimeUtils::ConvertDateTimeToInt(now()) / 1000 - 1514764800, 60);
  EXPECT_EQ(ReadText(file),
            fmt::format(R"({{"sex":1,"lastUpdateTime":{},"selectedFeatures":{}}})", profile.lastUpdateTime, features));
  EXPECT_FALSE(logged("Feature error"));

  // The stored sex of 1 is male and the asset lies under male, so this change alone makes the next
  // save report a feature error.
  CharacterProfile::UpdateSex(Sex::female);
  profile.Save();
  EXPECT_TRUE(logged("Feature error, load default!"));
  EXPECT_EQ(profile.selectedFeatures.size(), 1);
  EXPECT_EQ(CharacterProfile::modifiedStamp(), 2);

  // Male differs from the female of a fresh profile, so the check after the reset cannot pass on a
  // leftover value.
  CharacterProfile::UpdateSex(Sex::male);
  CharacterProfile::Reset();
  EXPECT_FALSE(is_file(file));
  EXPECT_EQ(CharacterProfile::instance().sex, Sex::female);
  EXPECT_FALSE(CharacterProfile::instance().hasSavedProfile);
}

TEST_F(Profile, ChangesOnlyWhileItIsEdited) {
  store(1);
  std::vector<std::string> heard;
  CharacterProfile::onSexUpdate().connect(this, [&](Sex sex) { heard.push_back(name_of(sex)); });
  CharacterProfile::onAssetUpdate().connect(this,
                                            [&](AssetType part, auto id) { heard.push_back(name_of(part) + id); });
  CharacterProfile& profile = CharacterProfile::instance();
  CharacterProfile::sSavedInstance() = profile.Clone();

  profile.UpdateSelectedFeature(AssetType::haircut, "/early");
  EXPECT_FALSE(profile.IsModified());
  // Starts the edit: the feature change before it was ignored, those after it count. The signal
  // fires although the sex was male already.
  CharacterProfile::UpdateSex(Sex::male);
  // Channels are clamped and rounded: 0.5 * 255 = 127.5 gives 128, 2 gives 255 and -1 gives 0. The
  // asset signal stays silent for a colour.
  profile.UpdateSelectedFeature(AssetType::haircut, Color(0.5f, 2, -1, 1));
  EXPECT_TRUE(profile.IsModified());
  EXPECT_EQ(profile.selectedFeatures[0].color, (ColorBytes{128, 255, 0, 255}));
  profile.UpdateSelectedFeature(AssetType::haircut, "/new");
  profile.UpdateSelectedFeature(AssetType::beard, "/absent");
  EXPECT_THAT(heard, ElementsAre("male", "haircut/new"));

  CharacterProfile::CancelModification();
  EXPECT_EQ(CharacterProfile::instance().selectedFeatures[0].assetID, "assets/male/haircut/b_hair");
  EXPECT_FALSE(CharacterProfile::sIsModifying());
}

TEST_F(Profile, ADamagedFileIsLeftAloneAndAFailedSaveKeepsTheProfile) {
  const std::string file = write("persistent/Character Profile.json", R"({"sex":1,"selec)");
  EXPECT_FALSE(CharacterProfile::instance().hasSavedProfile);
  EXPECT_FALSE(CharacterProfile::LoadFromJson("[]"));
  EXPECT_EQ(ReadText(file), R"({"sex":1,"selec)");
  EXPECT_EQ(faults.size(), 2);

  std::filesystem::remove(file);
  // A file below that path turns the path itself into a folder, which a save cannot replace with a
  // file.
  write("persistent/Character Profile.json/in the way", "");
  int saves = 0;
  CharacterProfile::onProfileSave().connect(this, [&] { ++saves; });
  EXPECT_TRUE(CharacterProfile::LoadFromJson(R"({"sex":1})"));
  EXPECT_TRUE(logged("CharacterProfile save failed : "));
  EXPECT_EQ(CharacterProfile::instance().sex, Sex::male);
  EXPECT_EQ(saves, 1);
}

TEST(AssetTypes, AscendAndAreFoundByName) {
  EXPECT_TRUE(std::ranges::is_sorted(asset_types));
  for (const AssetType type : asset_types) EXPECT_EQ(asset_type_named(name_of(type)), type);
  // A stored feature names its part by number, so a renumbered type would change what saved
  // profiles mean.
  for (const auto& [value, name] :
       {std::pair{17, "skincolor"}, {113, "eyetattoo"}, {204, "eyeblusher"}, {310, "headblusher"}}) {
    EXPECT_EQ(name_of(static_cast<AssetType>(value)), name);
  }
}

}  // namespace
}  // namespace Zandory
