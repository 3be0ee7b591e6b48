/*
 * Checks path handling, folder clean-up, the asset search, text decoding and failed writes against
 * real files. The tests lay out a small tree with the fixture's write() and path(), call the
 * framework, and look at what it returns, what is left on disk and what was logged.
 */
#include <sys/resource.h>

#include <csignal>

#include "framework/asset_utils.h"
#include "framework/file_utility.h"
#include "framework/path.h"
#include "support/engine_test.h"

namespace Zandory {
namespace {

using namespace QFrame;
using namespace CommonUtils;
using namespace std::string_literals;
using Files = EngineTest;

TEST_F(Files, PathsJoinAndSplit) {
  // Backslashes become slashes and empty parts drop out; in the next line a part that starts with
  // a slash discards those before it.
  EXPECT_EQ(Path::GetCombinePath({"a\\b", "", "c/", "d"}), "a/b/c/d");
  EXPECT_EQ(Path::GetCombinePath({"a", "/b", "c"}), "/b/c");
  EXPECT_EQ(Path::GetCombinePath({}), std::nullopt);
  EXPECT_EQ(Path::GetRemotePath({"/a", "b.wav"}), "file:///a/b.wav");
  EXPECT_EQ(Path::GetRemotePath({"http://host", "b"}), "http://host/b");
  EXPECT_EQ(Path::GetFileName("a.b/c.d.e", false), "c.d");
  EXPECT_EQ(Path::GetFileName("a.b/c", false), "c");
  EXPECT_EQ(Path::GetResourceNameWithCrc32AndSuffix("a", -2), "a.fffffffe.dat");
  EXPECT_THROW(Path::GetResourceNameWithSuffix(""), std::invalid_argument);
}

TEST_F(Files, OnlyFoldersWithoutFilesAreRemoved) {
  write("tree/full/file", "x");
  std::filesystem::create_directories(path("tree/empty/too"));
  // The file keeps the tree itself, hence false, but the empty branch beside it is removed all the
  // same.
  EXPECT_FALSE(Path::RemoveEmptyDirectory(path("tree")));
  EXPECT_FALSE(is_folder(path("tree/empty")));
  FileUtility::DeleteFile(path("tree/full/file"));
  EXPECT_TRUE(Path::RemoveEmptyDirectory(path("tree")));
}

TEST_F(Files, TheFirstPatternThatMatchesWinsEvenWithAFolder) {
  write("first/suit/top", "x");
  write("second/suit", "x");
  write("second/hat", "x");
  AssetUtils::AddSearchPath(path("second/?"));
  // This pattern goes in front of the earlier one. Adding a known pattern again is refused and
  // does not move it, or "suit" would be found in second.
  AssetUtils::AddSearchPath(path("first/?"), true);
  EXPECT_FALSE(AssetUtils::AddSearchPath(path("second/?"), true));
  EXPECT_EQ(AssetUtils::FindFile("suit"), path("first/suit"));
  EXPECT_EQ(AssetUtils::FindFile("hat"), path("second/hat"));
  EXPECT_EQ(AssetUtils::FindFile("none"), "");
  EXPECT_EQ(AssetUtils::FindFile(""), "");
}

TEST_F(Files, TextIsReadWhateverItsByteOrderMark) {
  // The same two characters as plain UTF-8, UTF-8 with a mark, and UTF-16 in both byte orders. The
  // s suffix keeps the zero bytes, at which a plain literal would end.
  for (const std::string& stored : {"é!"s, "\xEF\xBB\xBFé!"s, "\xFF\xFE\xE9\0!\0"s, "\xFE\xFF\0\xE9\0!"s}) {
    EXPECT_EQ(FileUtility::ReadText(write("text", stored)), "é!");
  }
  EXPECT_EQ(FileUtility::ReadText(path("missing")), "");
  EXPECT_EQ(FileUtility::ReadBytes(folder), std::nullopt);
  EXPECT_TRUE(logged("read file exception => " + path("missing")));
}

TEST_F(Files, AWriteThatFailsHalfWayLeavesTheOldContent) {
  const std::string file = path("new/folder/file");
  ASSERT_TRUE(FileUtility::WriteText(file, "old"));

  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  const rlimit tight{1000, usual.rlim_max};
  // Going over the limit raises this signal, which by default ends the process; ignored, it lets
  // the write fail with an error instead. The limit holds for the whole process, so it is put back
  // before anything else is written.
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &tight);
  const bool written = FileUtility::WriteText(file, std::string(5000, 'x'));
  setrlimit(RLIMIT_FSIZE, &usual);

  EXPECT_FALSE(written);
  EXPECT_EQ(FileUtility::ReadText(file), "old");
  // Only the file itself may be there, with no half-written one beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(path("new/folder")), {}), 1);
  EXPECT_TRUE(logged("FileUtility.WriteText() Write text exception : "));
}

}  // namespace
}  // namespace Zandory
