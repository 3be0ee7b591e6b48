#include "assets/bundle_files.h"
#include "avatar/profile/dictionary.h"
#include "effort.h"
#include "framework/file_utility.h"
#include "platform/core/json.h"
#include "scenes/photobooth/booth_records.h"
#include "support/engine_test.h"
#include "support/kills.h"

// Kills the engine while it saves the booth and the avatar, again and again, and starts it again each time.
namespace Zandory {
namespace {

namespace fs = std::filesystem;

/// A save that names its round at both ends, so that a file with two rounds in it shows. It is made quickly and
/// written slowly, so that most kills come while a draft is open.
std::string booth_state(int round) {
  static const std::string stickers(1 << 20, 's');
  return fmt::format(R"({{"first": {0}, "stickers": "{1}", "last": {0}}})", round, stickers);
}

TextMap avatar(int round) {
  return {{"first", std::to_string(round)}, {"malehaircut", "b_hair_a024"}, {"last", std::to_string(round)}};
}

struct KilledSaves : EngineTest {
  [[noreturn]] void save_until_killed(int life, int started) {
    restart();
    for (int round = life * 1000;; ++round) {
      const bool saved =
          CommonUtils::FileUtility::WriteText(PhotoBooth::PhotoBoothDefine::savePath(), booth_state(round)) &&
          Help::DictionaryToJson(avatar(round));
      if (!saved || (round == life * 1000 && ::write(started, "", 1) != 1)) _exit(1);
    }
  }

  void live_for(int life, std::chrono::microseconds span) {
    runtime.reset();  // A database must not be open across a fork.
    EXPECT_TRUE(kill_while(span, [&](int started) { save_until_killed(life, started); }));
  }

  std::vector<std::string> drafts() const {
    std::vector<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
      if (entry.path().filename().string().starts_with(".draft-")) found.push_back(entry.path());
    }
    return found;
  }
};

TEST_F(KilledSaves, LeaveNoDraftAfterTheNextStartAndEachFileWhole) {
  std::minstd_rand random(effort("ZANDORY_SEED", 1));
  int interrupted = 0;
  for (int life = 1, lives = effort("ZANDORY_KILLS", 100); life <= lives; ++life) {
    live_for(life, std::chrono::microseconds(random() % 5'000));
    interrupted += !drafts().empty();
    restart();
    Help::ClearInterruptedWork();
    ASSERT_THAT(drafts(), IsEmpty());

    const JsonValue booth = parse_json(read("persistent/photoBoothConfig.json"));
    EXPECT_GE(booth.at("first").get<int>(), life * 1000);
    EXPECT_EQ(booth.at("first"), booth.at("last"));
    TextMap profile = Help::JsonToDictionaryWithPath(Help::character_json_path());
    ASSERT_EQ(profile.size(), 3);
    EXPECT_EQ(profile.at("first"), profile.at("last"));
    EXPECT_THAT(faults, IsEmpty());
  }
  EXPECT_GT(interrupted, 0) << "no kill came during a save";
  RecordProperty("interrupted", interrupted);
}

}  // namespace
}  // namespace Zandory
