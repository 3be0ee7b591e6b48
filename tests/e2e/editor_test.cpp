/*
 * Drives the avatar editor and the profile page by taps and host messages, and judges them by
 * three things: how the avatar looks, what was reported to the host, and what was stored in the
 * user's file and settings. Reports are compared in order, so a test calls new_calls() or
 * new_reports() first to drop the earlier ones. Calling start() again within a test begins another
 * run that still finds the files of the one before, which is how saving and offline use are
 * checked.
 */
#include "support/editor_test.h"

#include "assets/character_profile.h"
#include "avatar/profile/dictionary.h"
#include "editor/catalogue/suit_page.h"
#include "editor/small_components.h"
#include "phone/content.h"
#include "platform/device/device.h"
#include "platform/ui/canvas.h"
#include "serve/catalogue.h"
#include "shell/home.h"

namespace Zandory {
namespace {

using Characters::Character;
using testing::Contains;
using testing::StartsWith;

struct Editor : EditorTest {
  /// Enough of the user's avatar to tell one hairstyle, hair colour, skin colour and suit from another.
  struct Look {
    // Meshes are told apart by their number of vertices alone, so a test has to pick items whose
    // counts differ.
    std::size_t hair_vertices, top_vertices;
    std::string hair_color, skin_color;

    bool operator==(const Look&) const = default;
  };

  // Gives plain values, not references into the scene, so a Look taken early can be compared after
  // the avatar has changed or been built anew.
  static Look look(Object& avatar = Character::user()->object()) {
    const auto part = [&](const char* name) { return avatar.descendant(name)->get<SkinnedRenderer>(); };
    const auto color = [&](const char* name, const char* property) {
      return Help::color_text(part(name)->shared_material()->color(property));
    };
    return {part("hair")->mesh()->data.vertices.size(), part("top")->mesh()->data.vertices.size(),
            color("hair", "_MainColor"), color("body", "_Color")};
  }

  /// Taps a swatch, and gives its colour.
  std::string pick_color(const char* grid, int index) {
    // The row may still be filling. Indices start at 0, so index 4 needs at least five swatches.
    EXPECT_TRUE(until([&] { return shown(grid).child_count() > index; }));
    Object& swatch = *shown(grid).child(index);
    // Taps go by name and the swatches share one, so this swatch has its own name just for the
    // tap.
    swatch.name = "Picked";
    tap("Picked");
    swatch.name = "Swatch";
    return Help::color_text(swatch.child("Colour")->get<Picture>()->color);
  }

  void scroll_to_the_end() {
    // Screen heights count from the bottom, so this drag goes up by 530 and brings the end of the
    // list into view.
    phone->drag({180, 70}, {180, 600});
    phone->frames(2);
  }

  // ASSERT_TRUE needs a function that returns void, and a failure leaves only this helper: the
  // test itself runs on.
  void store(const TextMap& profile) { ASSERT_TRUE(Help::DictionaryToJson(profile)); }
};

TEST_F(Editor, AFirstTimeUserMakesAnAvatarThatTheNextRunShows) {
  ASSERT_TRUE(open("Sex Selection", "_loadSceneAssetsComplete"));
  EXPECT_FALSE(is_shown("Back"));
  tap("Male");
  ASSERT_TRUE(listed("b_hair_a024"));
  EXPECT_TRUE(shown("b_hair_a024").get<Toggle>()->on());
  EXPECT_FALSE(is_shown("Lashes"));
  const Look plain = look();

  ASSERT_TRUE(download_and_wear("b_hair_a026"));
  EXPECT_NE(look().hair_vertices, plain.hair_vertices);
  const std::string hair = pick_color("Swatches/Row", 4);
  EXPECT_EQ(look().hair_color, hair);
  tap("Skin");
  const std::string skin = pick_color("skincolor", 6);
  EXPECT_EQ(look().skin_color, skin);

  // Back from the clothes keeps the choices.
  const Look styled = look();
  tap("OK");
  tap("Back");
  EXPECT_EQ(look(), styled);
  tap("OK");
  // The first OK only leads on to the clothes. Nothing may be written before the last one.
  EXPECT_EQ(read("user/Character.json"), "");
  ASSERT_TRUE(download_and_wear("b_a022"));
  const Look chosen = look();
  EXPECT_NE(chosen.top_vertices, plain.top_vertices);

  new_calls();
  tap("OK");
  // The order matters as well as the content: the change, with the new profile as JSON, has to
  // reach the host before the report that asks to go back.
  EXPECT_THAT(new_reports(), ElementsAre("_orvelCallNativeAddPage()",
                                         AllOf(StartsWith("_orvelCallbacFeatureIsChanged(1, {"),
                                               HasSubstr(R"("malehaircut":"b_hair_a026")")),
                                         "_setUpComplete(1)", "_wantToBack()"));
  EXPECT_FALSE(Character::user());

  start();
  ASSERT_TRUE(open_editor());
  EXPECT_EQ(look(), chosen);
  new_calls();
  tap("OK");
  // Nothing was altered in this run, so the flag is 0 and no profile follows it.
  EXPECT_THAT(new_reports(), ElementsAre("_orvelCallbacFeatureIsChanged(0, )", "_setUpComplete(1)", "_wantToBack()"));
  EXPECT_THAT(faults, IsEmpty());
}

TEST_F(Editor, BackDiscardsChangesAndANewSex) {
  start();
  store(Help::getDefaultFemaleDict());
  const std::string stored = read("user/Character.json");
  ASSERT_TRUE(open_editor());
  const Look before = look();
  ASSERT_TRUE(download_and_wear("g_hair_a007"));
  pick_color("Swatches/Row", 3);
  new_calls();
  tap("Back");
  EXPECT_THAT(new_reports(), ElementsAre("_wantToBack()"));

  ASSERT_TRUE(open("Sex Selection", "_loadSceneAssetsComplete"));
  tap("Male");
  // Tapping Male is only a trial: going back from the editor has to restore the stored sex, or the
  // next visit would open on the wrong avatar.
  tap("Back");
  EXPECT_EQ(Home::instance().currentScene, "Sex Selection");
  EXPECT_EQ(CharacterProfile::instance().sex, Sex::female);
  tap("Back");
  EXPECT_THAT(new_reports(), Contains("_wantToBack()"));

  ASSERT_TRUE(open_editor());
  EXPECT_EQ(look(), before);
  EXPECT_EQ(read("user/Character.json"), stored);
}

TEST_F(Editor, OKReportsOnlyARealChangeAndTheLeftPageTakesNoMoreTaps) {
  start();
  const TextMap defaults = Help::getDefaultFemaleDict();
  TextMap reordered;
  // Puts in the same pairs from last to first. A comparison that depended on their order would
  // take this for a change.
  for (auto entry = defaults.rbegin(); entry != defaults.rend(); ++entry) reordered[entry->first] = entry->second;
  store(reordered);
  ASSERT_TRUE(open_editor());
  new_calls();
  tap("OK");
  EXPECT_THAT(new_reports(), ElementsAre("_orvelCallbacFeatureIsChanged(0, )", "_setUpComplete(2)", "_wantToBack()"));
  // Both values are read after the first OK and before the next taps, so whatever those taps still
  // altered would show as a difference below.
  const std::string saved = read("user/Character.json");
  const std::optional<std::string> hair_color = settings().text("femalehaircutcolor");

  // The host closes the page when it likes.
  pick_color("Swatches/Row", 3);
  tap("OK");
  EXPECT_THAT(new_reports(), IsEmpty());
  EXPECT_EQ(settings().text("femalehaircutcolor"), hair_color);
  EXPECT_EQ(read("user/Character.json"), saved);
}

TEST_F(Editor, AnAvatarThatCouldNotBeSavedIsNotReportedAsChanged) {
  ASSERT_TRUE(open_editor());
  // A folder that has the file's name and isn't empty can be neither written to nor replaced, so
  // saving has to fail.
  std::filesystem::create_directories(path("user/Character.json/in the way"));
  new_calls();
  tap("OK");
  EXPECT_THAT(new_reports(), ElementsAre("_orvelCallbacFeatureIsChanged(0, )", "_setUpComplete(2)", "_wantToBack()"));
  EXPECT_THAT(faults, Contains(HasSubstr("could not be saved")));
}

TEST_F(Editor, ALockedItemTellsTheHostAndOpensWhenItsAnswerChanges) {
  ASSERT_TRUE(open_editor());
  ASSERT_TRUE(listed("g_hair_a011"));
  // The locked item is at the end of the list, and a tap reaches only what is on the screen.
  scroll_to_the_end();
  new_calls();
  tap("g_hair_a011");
  EXPECT_THAT(new_reports(), ElementsAre("_orvelFeatureItemLockToNative(haircut, 1)"));

  // The new answer changes nothing by itself; the message that follows makes the page ask the host
  // again.
  phone->bridge.answer("_getZudIsInstall", "1");
  phone->send("Top bar", "UpdateCurrentFeatureData");
  EXPECT_TRUE(download_and_wear("g_hair_a011"));

  // A Ref turns false when its object is destroyed, so it would give away a page that was built
  // anew.
  const Ref<Object> item = shown("g_hair_a011");
  phone->send("Top bar", "UpdateCurrentFeatureData");
  EXPECT_TRUE(item) << "a page without locks is left alone";
}

TEST_F(Editor, OfflineItOffersRetryWithoutACacheAndWorksWithOne) {
  start();
  set_online(false);
  ASSERT_TRUE(open_editor());
  EXPECT_FALSE(is_shown("Colours"));
  new_calls();
  tap("Retry");
  // Retrying while still offline must tell the user why nothing happens.
  EXPECT_THAT(new_reports(), ElementsAre("_toast(Network disconnected.Check your network.)"));

  set_online(true);
  tap("Retry");
  // This online stretch fills the cache for the next run: the hair list, one hairstyle and the
  // skin colours.
  ASSERT_TRUE(download_and_wear("g_hair_a008"));
  EXPECT_FALSE(is_shown("Retry") || is_shown("Loading"));
  const std::size_t hair = look().hair_vertices;
  tap("Skin");
  const std::string skin = pick_color("skincolor", 7);

  start();
  set_online(false);
  ASSERT_TRUE(open_editor());
  // The hairstyle was tried on but never confirmed with OK, so the new run starts without it. The
  // change after the tap therefore comes from the cached file.
  EXPECT_NE(look().hair_vertices, hair);
  tap("g_hair_a008");
  EXPECT_EQ(look().hair_vertices, hair);
  tap("Skin");
  EXPECT_FALSE(is_shown("Retry"));
  pick_color("skincolor", 7);
  EXPECT_EQ(look().skin_color, skin);
}

TEST_F(Editor, TheProfilePageDownloadsAndShowsAnotherUserAndLeavesTheOwnProfile) {
  start();
  store(Help::getDefaultFemaleDict());
  Help::UpdateSelfJson();
  const std::string stored = read("user/Character.json");
  ASSERT_TRUE(open("Profile", "_loadSceneComplete"));

  // An offset that isn't a number counts as 0: "abc" leaves the avatar at height 0, while "0.25"
  // raises it to 0.25.
  for (const auto& [user, offset, height] : {std::tuple(1, "abc", 0.0f), std::tuple(2, "0.25", 0.25f)}) {
    Host::write_other_users_profile(path("other.json"), phone->server_url(), user);
    const TextMap profile = Help::JsonToDictionaryWithPath(path("other.json"));
    const Sex sex = user == 1 ? Sex::male : Sex::female;
    phone->bridge.answer("_orvelGetProfileCharacterOffset", offset);
    phone->send("ProfileShowTopBar", "showProfile", path("other.json"));
    EXPECT_TRUE(is_shown("Downloading"));
    ASSERT_TRUE(phone->wait("_orvelGetProfileCharacterOffset", 20));

    // On the second round this also shows that the new avatar took the place of the first.
    ASSERT_EQ(shown("Profile Anchor").child_count(), 1);
    Object& avatar = shown("Profile Anchor/Character");
    EXPECT_FALSE(is_shown("Downloading"));
    EXPECT_EQ(avatar.get<Character>()->CharacterSex, sex);
    EXPECT_EQ(avatar.transform.local_position, Vec3(0, height, 0));
    EXPECT_EQ(look(avatar).skin_color, Help::color_text(Help::StringTOColol(profile.at(name_of(sex) + "skincolor"))));
  }
  // Showing somebody else must leave the user's file, settings and sex as they were, though it
  // goes through the same kind of profile.
  EXPECT_EQ(read("user/Character.json"), stored);
  for (const auto& [key, value] : Help::getDefaultFemaleDict()) EXPECT_EQ(settings().text(key), value);
  EXPECT_EQ(CharacterProfile::instance().sex, Sex::female);

  tap("Back");
  EXPECT_THAT(new_reports(), Contains("_wantToBack()"));
  EXPECT_FALSE(is_shown("Profile Anchor/Character"));
  EXPECT_THAT(faults, IsEmpty());
}

TEST_F(Editor, TheServersCategoriesAreMarkedBelowTheTabsTwiceWhenTheCatalogueChanged) {
  start();
  // Counted from the catalogue itself, so the test still holds when categories are added or
  // removed.
  const int categories = static_cast<int>(
      Server::Catalogue(Host::content_folder() / "catalogue", "female", "").body_types().at("body_type").size());
  for (const auto& [changed, marks] : {std::pair("0", categories), std::pair("1", 2 * categories)}) {
    settings().set(ZandoryInterface::ISCHANGE, changed);
    ASSERT_TRUE(open_editor());
    // The copy gives the lambda an ordinary variable, as not every compiler lets it capture a
    // structured binding directly.
    ASSERT_TRUE(until([&, marks = marks] { return shown("Categories").child_count() == marks; })) << changed;
    // Each reply switches its first on.
    EXPECT_EQ(shown("Categories").get<ToggleGroup>()->selected(),
              shown("Categories").child(marks - categories)->get<Toggle>());
    EXPECT_EQ(shown("Categories").get<Panel>()->size.x, 24.0f * static_cast<float>(marks));
    ASSERT_TRUE(open("Home", "_loadSceneComplete"));
  }
}

TEST_F(Editor, TheOutfitsStandOnABackdropOfTheirSex) {
  start();
  ASSERT_TRUE(open("Sex Selection", "_loadSceneAssetsComplete"));
  tap("Male");
  ASSERT_TRUE(until([&] { return is_shown("Feature Selection"); }));
  // The backdrop belongs to the clothes page, so it may be seen only between OK and Back.
  EXPECT_FALSE(is_shown("Clothes backdrop"));
  tap("OK");
  const auto& backdrop = *shown("Clothes backdrop/Background").get<UI::Setup::ClothSelectBg>();
  EXPECT_EQ(backdrop.object().get<Picture>()->texture, backdrop.BoyBg);
  tap("Back");
  EXPECT_FALSE(is_shown("Clothes backdrop"));
}

/// In the units of its canvas, between the top of the screen and the top of what is called `name`.
float room_above(std::string_view name) {
  const Panel& panel = *Object::find(name)->get<Panel>();
  const float scale = panel.canvas()->scale();
  // The distance in pixels becomes canvas units before half the panel's height comes off. On a
  // screen 2436 high, a centre at 2000, a scale of 2 and a height of 60 give 436 / 2 - 30 = 188.
  return (static_cast<float>(device().screen.height) - panel.center_on_screen().y) / scale - panel.size.y / 2;
}

TEST_F(Editor, OnAPhoneWithANotchTheButtonsAtTheTopComeDownBesideIt) {
  options.width = 1125;
  options.height = 2436;
  start();
  // The system is set on the running device, so this has to follow start() and come before a scene
  // is opened.
  device().system = OperatingSystem::ios;
  for (const char* scene : {"Character Setup", "Profile"}) {
    ASSERT_TRUE(open(scene, "_loadSceneComplete"));
    phone->frames(2);
    for (const auto& [button, room] : {std::pair("Back", 64.0f), std::pair("OK", 68.0f)}) {
      // A button that the scene doesn't have is passed over.
      if (Object::find(button)) {
        // The usual room plus 88 for the notch: 152 above Back and 156 above OK.
        EXPECT_NEAR(room_above(button), room + 88, 0.5f) << scene << " " << button;
      }
    }
  }
}

/// A tall and a wide screen.
class ProfileScreens : public EditorTest, public testing::WithParamInterface<Size> {};

TEST_P(ProfileScreens, ThePageFitsTheScreenAndShowsTheAppsEdition) {
  options.width = GetParam().width;
  options.height = GetParam().height;
  start();
  const float screen = static_cast<float>(options.width) / static_cast<float>(options.height), design = 1080.0f / 1920;
  for (const char* foreign : {"0", "1"}) {
    phone->bridge.answer("_orvelGetAppIsForeign", foreign);
    ASSERT_TRUE(open("Profile", "_loadSceneComplete"));
    // A screen narrower than the design gets a wider view, so the avatar isn't cut off at the
    // sides. 360 by 780 is 0.4615 against 0.5625, which gives 28 * 1.21875 = 34.125 degrees; 480
    // by 640 is 0.75 and stays at 28.
    EXPECT_NEAR(Camera::main()->field_of_view, 28 * std::max(1.0f, design / screen), 1e-3f);
    EXPECT_EQ(shown("ProfileShowTopBar").get<Canvas>()->keeps_height, screen > design);

    const Picture& disc = *shown("Share background").get<Picture>();
    EXPECT_EQ(disc.panel().size, Vec2(disc.panel().canvas()->rect().width));
    const auto& edition = *disc.object().get<UI::GetShareBgImage>();
    // The std::string makes this compare text; two bare literals would be compared by address.
    EXPECT_EQ(disc.texture, foreign == std::string("0") ? edition.shareBg_Domestic : edition.shareBg_Foreign);

    const Transform& coin = shown("Downloading").transform;
    const Quat before = coin.rotation();
    phone->frames(6);
    // The rotation between the two moments gives the angle whatever the axis: 10 degrees in six
    // frames.
    EXPECT_NEAR(glm::degrees(glm::angle(coin.rotation() * glm::inverse(before))), 10, 0.1f);
    ASSERT_TRUE(open("Home", "_loadSceneComplete"));
  }
}

INSTANTIATE_TEST_SUITE_P(Editor, ProfileScreens, testing::Values(Size{360, 780}, Size{480, 640}),
                         [](const auto& screen) { return screen.param.width < 400 ? "Tall" : "Wide"; });

TEST_F(Editor, TheCornersOfTheProfilesBackButtonAreLeftToTheTurningArea) {
  start();
  ASSERT_TRUE(open("Profile", "_loadSceneComplete"));
  const Panel& back = *shown("Back").get<Panel>();
  // Still inside the button's rectangle but outside the circle within it: for a button 100 wide
  // and high, the point is 45 across and 45 up, about 64 from the middle, where the circle ends at
  // 50.
  const Vec2 middle = back.center_on_screen(), corner = middle + back.size * back.canvas()->scale() * 0.45f;
  new_reports();
  phone->tap({corner.x, corner.y});
  EXPECT_THAT(new_reports(), IsEmpty());
  phone->tap({middle.x, middle.y});
  EXPECT_THAT(new_reports(), Contains("_wantToBack()"));
}

}  // namespace
}  // namespace Zandory
