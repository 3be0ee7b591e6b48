/*
 * Packs small archives, unpacks them into a folder and checks that a good one is merged in while a
 * bad one leaves nothing behind.
 */
#include "platform/storage/archive.h"

#include "support/archives.h"
#include "support/engine_test.h"

namespace Zandory {
namespace {

using Archives = TestBase;

TEST_F(Archives, UnpackIntoANewFolderOrOverAnOldOne) {
  EXPECT_EQ(unpack_archive(write("a.zip", zip_of({{"tops", "old"}, {"more/shoes", "red"}})), path("out/suit")), 2);
  // The result counts the files in this archive alone. The closing slash must not change the
  // target folder.
  EXPECT_EQ(unpack_archive(write("b.zip", zip_of({{"tops", "new"}})), path("out/suit/")), 1);
  // Nothing but the target may remain, so no temporary folder is left beside it.
  EXPECT_THAT(listing("out"), ElementsAre("suit"));
  EXPECT_EQ(read("out/suit/tops"), "new");
  EXPECT_EQ(read("out/suit/more/shoes"), "red");
}

TEST_F(Archives, OneThatIsHostileOrDamagedLeavesNothing) {
  const ArchiveEntry good{"tops", "a fine top"};
  std::string flipped = zip_of({good, {"shoes", "fine shoes"}});
  // Seven bytes on is past the five letters of the name, so the name itself stays intact.
  flipped[flipped.find("shoes") + 7] ^= 1;
  const std::pair<const char*, std::string> cases[] = {
      {"parent", zip_of({good, {"../escaped", "x"}})},
      {"parent, later", zip_of({good, {"a/../../escaped", "x"}})},
      {"absolute", zip_of({good, {path("out/escaped"), "x"}})},
      {"backslash", zip_of({good, {"..\\escaped", "x"}})},
      {"link", zip_of({good, {"link", "..", S_IFLNK | 0777}, {"link/escaped", "x"}})},
      {"too large together", zip_of({good, {"a", std::string(600, 0)}, {"b", std::string(600, 0)}})},
      {"a flipped bit", flipped},
      {"cut", zip_of({good}).substr(0, 50)},
      {"empty", ""}};
  for (const auto& [name, bytes] : cases) {
    // The limit of 1000 is for the sum: two files of 600 each fit alone but make 1200. Most cases
    // begin with a good entry, which must vanish as well.
    EXPECT_ANY_THROW(unpack_archive(write("bad.zip", bytes), path("out/suit"), 1000)) << name;
    EXPECT_THAT(listing("out"), IsEmpty()) << name;
  }
}

}  // namespace
}  // namespace Zandory
