/*
 * Stores settings, restarts the engine and reads them back, also after the file on disk was
 * spoilt.
 */
#include "platform/storage/settings.h"

#include "platform/storage/files.h"
#include "support/engine_test.h"

namespace Zandory {
namespace {

using SettingsStore = EngineTest;

TEST_F(SettingsStore, KeepsValuesAndTheirKindsAcrossRuns) {
  // The quote would end an SQL string if the text were pasted into a statement, and the last
  // character is not ASCII.
  const std::string awkward = "x'); DROP TABLE settings; -- 头";
  settings().set("number", -3);
  settings().set("digits", "12");
  settings().set(awkward, awkward);
  settings().set("gone", 1);
  frames();
  settings().remove("gone");
  restart();

  EXPECT_EQ(settings().integer("number"), -3);
  EXPECT_EQ(settings().text("digits"), "12");
  // Text made of digits stays text and is not turned into a number.
  EXPECT_EQ(settings().integer("digits"), std::nullopt);
  EXPECT_EQ(settings().text(awkward), awkward);
  EXPECT_FALSE(settings().has("gone"));
  EXPECT_THAT(faults, IsEmpty());
}

TEST_F(SettingsStore, SetsADamagedFileAsideAndStartsAgain) {
  // The engine must be stopped first, so that it does not hold the file while it is overwritten.
  runtime.reset();
  write("persistent/settings.db", std::string(5000, 'x'));
  restart();
  settings().set("key", 1);
  restart();
  EXPECT_EQ(settings().integer("key"), 1);
  // One report for two restarts shows that the second found a sound file.
  EXPECT_THAT(faults, ElementsAre(HasSubstr("damaged")));
  EXPECT_EQ(read_file(path("persistent/settings.db.damaged")).size(), 5000u);
}

}  // namespace
}  // namespace Zandory
