/*
 * Kills a working engine at random moments and checks that what it leaves behind is whole. A child
 * process stores numbered rounds in the profile, the settings and the bundle folder until it is
 * killed; the parent then restarts the engine and reads the same data back. Damage shows as two
 * copies of a number that differ, or as a bundle whose bytes are not the served ones.
 */
#include <random>

#include "assets/bundle_names.h"
#include "avatar/profile/dictionary.h"
#include "avatar/profile/other_bundles.h"
#include "platform/storage/settings.h"
#include "support/archives.h"
#include "support/engine_test.h"
#include "support/glb.h"
#include "support/kills.h"
#include "support/scripted_server.h"

namespace Zandory {
namespace {

const std::string hair = bundle_of_size("hair", 300'000);
const std::string garments[] = {"suit_tops", "suit_bottoms", "suit_shoes"};

std::string garment(const std::string& name) { return bundle_of_size(name, 100'000); }

struct SuddenDeath : EngineTest {
  /// Every round stores its number twice in the profile and in the settings, and downloads two new items.
  [[noreturn]] void work_until_killed(int life, int started) {
    restart();
    // Life 3 counts 3000, 3001 and so on, so a number of at least life * 1000 comes from this life
    // and not an earlier one, as long as each life stays under 1000 rounds.
    for (int round = life * 1000;; ++round) {
      const std::string number = std::to_string(round);
      // The round goes into the query, as in "http,URL?3000,hair", so each round asks for a new
      // address.
      const auto value = [&](const char* item) {
        return fmt::format("http,{0}?{2},{1}", server.url(item), item, round);
      };
      const TextMap profile{
          {"first", number}, {"malehaircut", value("hair")}, {"malesuit", value("suit")}, {"last", number}};
      Help::DictionaryToJson(profile);
      // A kill can fall between two of these writes, yet the parent expects "first" and "last" to
      // agree.
      for (const auto& [key, text] : profile) settings().set(key, text);
      bool done = false;
      DownLoadOtherCharaterBundles::instance().DownLoadOrCopyAssetBundle(profile,
                                                                         {this, [&](const TextMap&) { done = true; }});
      // One byte tells the parent that a round is complete. _exit leaves without running
      // destructors or exit handlers.
      if (!until([&] { return done; }) || ::write(started, "", 1) != 1) _exit(1);
    }
  }

  void live_for(int life, std::chrono::microseconds span) {
    runtime.reset();  // A database must not be open across a fork.
    EXPECT_TRUE(kill_while(span, [&](int started) { work_until_killed(life, started); }));
  }

  ScriptedServer server;
};

TEST_F(SuddenDeath, NeverLeavesADamagedProfileStoreOrBundle) {
  server.serve("hair", hair);
  std::vector<ArchiveEntry> suit;
  for (const std::string& name : garments) suit.push_back({name, garment(name)});
  server.serve("suit", zip_of(suit));
  std::minstd_rand random(testing::UnitTest::GetInstance()->random_seed());
  for (int life = 1; life <= 25; ++life) {
    // Anything from 0 to 19,999 microseconds, and the same spans again for the same GoogleTest
    // seed.
    live_for(life, std::chrono::microseconds(random() % 20'000));
    restart();
    TextMap profile = Help::JsonToDictionaryWithPath(Help::character_json_path());
    ASSERT_EQ(profile.size(), 4);
    EXPECT_EQ(profile.at("first"), profile.at("last"));
    EXPECT_GE(std::stoi(settings().text("first").value()), life * 1000);
    EXPECT_EQ(settings().text("first"), settings().text("last"));
    EXPECT_THAT(faults, IsEmpty());
  }

  // One full round in each of the 25 lives makes 50 bundles.
  EXPECT_GT(listing("bundles").size(), 50);
  for (const std::string& name : listing("bundles")) {
    // The hair is a single file, while the suit is a folder that holds the three files of its
    // archive.
    const auto holds = [&](const std::string& file, const std::string& content) {
      return read("bundles/" + name + file) == content;
    };
    EXPECT_TRUE(
        name == "temp" || name.starts_with('.') || holds("", hair) ||
        std::ranges::all_of(garments, [&](const std::string& file) { return holds("/" + file, garment(file)); }))
        << name;
  }
}

}  // namespace
}  // namespace Zandory
