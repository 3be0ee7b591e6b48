/*
 * Checks the helper functions that hash text, derive the names of saved bundles, delete those
 * files and compare versions. The cases are tables of input and expected result, and the input is
 * printed on failure to tell which row broke.
 */
#include "assets/bundle_names.h"

#include "assets/bundle_files.h"
#include "support/engine_test.h"

namespace Zandory {
namespace {

using BundleNames = EngineTest;

TEST_F(BundleNames, TheHashWalksUtf16Units) {
  // The accented letter is two bytes in UTF-8 but one unit in UTF-16, and the emoji is four bytes
  // but two units, so a hash over bytes would not give these numbers.
  const std::pair<const char*, const char*> cases[] = {
      {"abc", "1099313834"}, {"", ""}, {"é", "372029253"}, {"发型", "130358426"}, {"a😀b", "-909217562"}};
  for (const auto& [text, hash] : cases) EXPECT_EQ(Help::StringToHashCode(text), hash) << text;
  // The explicit length keeps the text from ending at its leading zero character.
  EXPECT_EQ(Help::StringToHashCode(std::string("\0abc", 4)), "371857150");
}

TEST_F(BundleNames, ASaveNameComesFromTheSecondUrlAndStaysInTheFolder) {
  const std::pair<const char*, const char*> cases[] = {{"http://i/1,http://a/1,hat", "hat_963905466"},
                                                       {"g_head_a", "g_head_a"},
                                                       {"http://i/1,http://a/1,g_a000", "g_a000"},
                                                       {"g_head_b", ""},
                                                       {"http://i/1", ""},
                                                       {"http://i/1,http://a/1,../hat", ""},
                                                       {"http://i/1,http://a/1,/etc/hat", ""},
                                                       {"http://i/1,http://a/1,", ""}};
  for (const auto& [value, name] : cases) EXPECT_EQ(Help::GetSaveBundleName(value), name) << value;
  EXPECT_EQ(Help::GetFilmBundleName("g_head_b"), "g_head_b");

  write("bundles/hat", "");
  write("precious", "kept");
  Help::DelAssetBundleWithSaveName("../precious");
  Help::DelAssetBundleWithSaveName("hat");
  // The name that climbs out of the folder deletes nothing, while the plain one removes its
  // bundle.
  EXPECT_EQ(read("precious"), "kept");
  EXPECT_THAT(listing("bundles"), IsEmpty());
}

TEST_F(BundleNames, VersionsAreComparedNumberByNumber) {
  // As text "1.9" would sort after "1.10"; as numbers 9 is less than 10. Missing parts count as
  // zero, so "1.0.0" equals "1.0".
  const std::tuple<const char*, const char*, int> cases[] = {
      {"1.9", "1.10", -1}, {"1.10", "1.9", 1}, {"1.0.0", "1.0", 0}, {"1.0.1", "1.0", 1}, {"", "1.0", -1}};
  for (const auto& [needed, app, order] : cases) {
    host.answer("_getAppCurrentVersion", app);
    EXPECT_EQ(Help::ShowResVersionNotMatch(needed), order) << needed;
    // The comparison is 1 or 0: one call to the host when the needed version is newer, otherwise
    // none.
    EXPECT_EQ(std::ranges::count(new_calls(), "_orvelFeatureInvariant()"), order == 1) << needed;
  }
}

}  // namespace
}  // namespace Zandory
