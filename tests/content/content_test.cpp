// The generated content, as the engine's own loader sees it.

#include "phone/content.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "assets/bundle_records.h"
#include "platform/bundle/bundle.h"
#include "support/engine_test.h"

namespace Zandory {
namespace {

namespace fs = std::filesystem;

class StarterContent : public EngineTest {
 protected:
  StarterContent() { add_bundle_types(); }
};

// A missing or malformed file makes parse throw, which fails the test that asked for it.
nlohmann::json read_json(const fs::path& file) { return nlohmann::json::parse(std::ifstream(file)); }

// Goes by the four bytes that open a binary glTF file, not by the extension. A file shorter than
// four bytes fails the read and counts as no bundle.
bool is_bundle(const fs::path& file) {
  std::string magic(4, '\0');
  return std::ifstream(file).read(magic.data(), 4) && magic == "glTF";
}

// The cache knows a bundle by its file's name alone.
TEST_F(StarterContent, EveryBundleLoadsAndHasANameOfItsOwn) {
  std::set<fs::path> names;
  for (const fs::path& file : fs::recursive_directory_iterator(Host::content_folder())) {
    if (!is_bundle(file)) continue;
    EXPECT_TRUE(Bundle::open(file)) << file;
    if (file.string().find("/catalogue/") != std::string::npos) continue;  // Copies, which get new names when fetched.
    // insert reports false for a name already in the set, so two bundles with equal file names in
    // different folders fail here.
    EXPECT_TRUE(names.insert(file.filename()).second) << file;
  }
  // Also catches a walk that found no bundles, for which the loop would pass without checking
  // anything.
  EXPECT_THAT(names, testing::Contains("female.glb"));
  EXPECT_THAT(faults, IsEmpty());
}

TEST_F(StarterContent, AvatarsWearItemsMadeForThatPartAndSex) {
  const nlohmann::json index = read_json(Host::content_folder() / "items/index.json");
  const std::vector<fs::path> avatars = Host::content_in("avatars");
  ASSERT_FALSE(avatars.empty());
  for (const fs::path& file : avatars) {
    const nlohmann::json avatar = read_json(file);
    for (const nlohmann::json& part : avatar["feature"]) {
      // Name and feature type must match exactly. The sex is only ruled out: gender 1 refuses
      // items marked "female" and accepts all others, so an item marked for neither sex fits both.
      const auto fits = [&](const nlohmann::json& item) {
        return item["name"] == part["name"] && item["feature"] == part["type"] &&
               item["sex"] != (avatar["gender"] == 1 ? "female" : "male");
      };
      EXPECT_TRUE(part["name"] == "" || std::any_of(index.begin(), index.end(), fits)) << file << part;
    }
  }
}

TEST_F(StarterContent, AGarmentAnswersBothADescriptionAndAProfile) {
  for (const std::string name : {"g_a000_tops", "g_a000_bottoms", "g_a000_shoes"}) {
    const auto bundle = Bundle::open(Host::content_folder() / "items/g_a000" / name);
    ASSERT_TRUE(bundle) << name;
    // The same name is loaded once as a record and once, below, as a template; the type asked for
    // decides which one comes back. The cast gives null for a record of another class.
    const auto record = std::dynamic_pointer_cast<ClothesAsset>(bundle->load<Asset>(name));
    ASSERT_TRUE(record && record->suitAsset) << name;
    EXPECT_TRUE(bundle->load<Template>(name)) << name;
  }
}

}  // namespace
}  // namespace Zandory
