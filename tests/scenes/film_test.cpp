/*
 * Loads film roles and avatars from small JSON files and checks that bad input leaves earlier data
 * in place, then compares the default home with its exact text.
 */
#include "platform/device/device.h"
#include "scenes/film/default_home.h"
#include "scenes/film/film_config.h"
#include "support/engine_test.h"

namespace Zandory {
namespace {

using Film = EngineTest;

TEST_F(Film, ABadRoleFileKeepsTheRoles) {
  FilmConfig film;
  film.LoadFilmCharacterConfig(write("roles", R"({"hero": {"default_sex": "1", "configure_json": "a"}, "foe": {}})"));
  // The first entry is well formed and the second is not. "extra" must not be kept either, so a
  // file counts as a whole or not at all.
  film.LoadFilmCharacterConfig(write("broken", R"({"extra": {}, "hero": 3})"));
  film.LoadFilmCharacterConfig(path("absent"));
  EXPECT_TRUE(logged("FilmConfig::LoadFilmCharacterConfig jsonPath => " + path("absent") + " not exist"));
  EXPECT_EQ(film.FilmRoleCount(), 2);
  EXPECT_EQ(film.GetFilmCharacterConfig("hero")->configure_json, "a");
  EXPECT_EQ(film.GetFilmCharacterConfig("extra"), nullptr);
}

TEST_F(Film, ARoleGetsItsAvatarsOnce) {
  FilmConfig film;
  // The failed load must not occupy role 0, as the next call fills it.
  EXPECT_EQ(film.AddCharacterInfoConfig(0, path("absent")), nullptr);
  const auto* added = film.AddCharacterInfoConfig(0, write("first", R"({"male": {"gender": 1}})"));
  EXPECT_THROW(film.AddCharacterInfoConfig(0, write("second", R"({"female": {}})")), std::invalid_argument);
  // The refused second file neither replaces nor moves the first entry, so the earlier pointer
  // still holds, and no female avatar was merged in.
  ASSERT_EQ(film.GetCharacterInfoConfig(0), added);
  EXPECT_EQ(added->male->gender, 1);
  EXPECT_FALSE(added->female);
  EXPECT_EQ(film.GetCharacterInfoConfig(1), nullptr);
}

TEST_F(Film, TheDefaultHomeHasItsStoredForm) {
  // The folder has to be set before the call, because both image addresses are built from it.
  device().folders.packaged = "/data";
  // The comparison is by text, so the order of the keys and the empty fields count too.
  EXPECT_EQ(
      Help::GetDefalutHomeJsonStr(),
      R"({"gender":"","create_date":"","home_wall":"wall_wall_002.jpg","home_wall_url":"/data/wall_wall_002.jpg",)"
      R"("home_floor":"floor_floor_001.jpg","home_floor_url":"/data/floor_floor_001.jpg","charater_config":"",)"
      R"("sticker_config":[]})");
}

}  // namespace
}  // namespace Zandory
