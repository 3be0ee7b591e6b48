/*
 * Drives a whole photo booth scene as its phone host would, with messages, touches and frames, and
 * judges it by the saved JSON, the calls that come back and the pixels drawn. PhotoBoothTest holds
 * the shared steps: the scene is opened first, then an editing booth if the test needs one, and
 * then items are picked, touched, saved or ordered as pictures. Pictures are ordered from
 * RenderNeedTexture by file and need no open booth, which lets the tests compare the render with
 * the screen. Screens and renders of different sizes are compared as small thumbnails, and many
 * tests end by requiring that no faults were logged.
 */
#include <cmath>
#include <nlohmann/json.hpp>

#include "phone/booth.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "scenes/photobooth/render_need_texture.h"
#include "support/golden.h"
#include "support/host_test.h"
#include "support/photos.h"

namespace Zandory {
namespace {

using namespace PhotoBooth;
using Host::BoothItem;
using Json = nlohmann::ordered_json;
using testing::Contains;
using testing::Not;

std::string stock(BoothItem kind, const std::string& name) { return Host::booth_folder(kind) / name; }

/// A square of the picture from its top left, averaged down to 60 by 60.
Image thumbnail(const Image& image) {
  // Row 0 is the bottom of an image, so the top square starts at height - width: a 200 by 300
  // screen gives rows 100 to 299. The width must be at least 60, or some cells would get no pixel
  // and be divided by zero.
  constexpr int side = 60;
  const int width = image.size.width, bottom = image.size.height - width;
  std::vector<Color> sums(side * side, transparent);
  for (int y = 0; y < width; ++y) {
    // The order of the integer arithmetic matters: y * side / width must be cut to a whole row
    // before it is multiplied by side. With a width of 200, y = 199 gives row 59 and x = 100 gives
    // column 30, so the pixel goes to cell 59 * 60 + 30.
    for (int x = 0; x < width; ++x) sums[y * side / width * side + x * side / width] += image.pixel(x, bottom + y);
  }
  Image small({side, side});
  // Each opaque pixel adds 1 to the alpha sum, so dividing by that sum gives the mean colour and
  // an alpha of 1 without a separate count.
  for (int i = 0; i < side * side; ++i) small.set_pixel(i % side, i / side, sums[i] / sums[i].a);
  return small;
}

/// The box round what is plainly there in a picture on nothing.
Bounds covered(const Image& image) {
  Bounds box;
  for (int y = 0; y < image.size.height; ++y) {
    for (int x = 0; x < image.size.width; ++x) {
      // Faint pixels, such as soft edges, are left out. The box holds pixel indexes, so a picture
      // 200 wide that is full to its edge has a max.x of 199.
      if (image.pixel(x, y).a > 0.5f) box.add(Vec3(x, y, 0));
    }
  }
  return box;
}

// Wraps the host's messages and the answers to them. Tests may change options before they open the
// scene; the default screen of 200 by 300 leaves 100 rows below the booth square, so a mix-up of
// screen and square shows in the results.
class PhotoBoothTest : public HostTest {
 protected:
  PhotoBoothTest() {
    options.width = 200;
    options.height = 300;
  }

  void open_scene() { ASSERT_TRUE(open("Photo Booth", "_loadSceneAssetsComplete")); }

  // The answer about the other avatar is set before the message that opens the editor, so that it
  // is ready when the booth asks. An empty answer makes a booth for one. The extra frame after the
  // success call gets the finished booth drawn before a test touches or reads it.
  void open_booth(bool pair) {
    open_scene();
    phone->bridge.answer("_getPhotoBoothOtherJson", pair ? "pair" : "");
    phone->send("RenderNeedTexture", "RestEditerPhotoBooth");
    ASSERT_TRUE(phone->wait("_orvelShowCurrentSceneSuccess"));
    phone->frame();
  }

  void tell(const char* operation, const std::string& text = "") {
    phone->send("PhotoBoothComponent", operation, text);
  }
  void pick(BoothItem kind, const std::string& name) { Host::pick_booth_item(*phone, kind, name); }
  // Goes below pick, so that a test can send a file and a name that do not belong together. The
  // types seen here are "1" for an emoji, "3" for a background and "4" for a sticker; they are not
  // the numbers that order takes.
  void change(const char* type, const std::string& file, const std::string& name) {
    tell("ChangePhotoBoothWhatWithJson", Json{{"type", type}, {"resPath", file}, {"resName", name}}.dump());
  }

  /// Measured from the centre of the booth square.
  Host::Point at(float x, float y) const {
    // The square lies against the top of the screen and y runs upwards. On 200 by 300, at(0, 0) is
    // (100, 200) and at(90, 90) is (190, 290), close to the top right corner.
    return {options.width / 2.0f + x, options.height - options.width / 2.0f + y};
  }

  static std::vector<Ref<StickerOpreation>> stickers() { return world().active<StickerOpreation>(); }
  static Host::Point middle_of(const Ref<Picture>& picture) {
    const Vec2 pixel = picture->panel().center_on_screen();
    return {pixel.x, pixel.y};
  }
  static Transform& root() { return Object::find("PhotoBoothComponent")->child("CharacterRoot")->transform; }

  // Waits for the call that names the file before reading it, since reading at once could find an
  // older save. Json keeps the keys in the order of the file, which is why tests can compare whole
  // dumps with a literal.
  Json save() {
    tell("NativeSavePhotoData");
    EXPECT_EQ(phone->wait("_orvelSenderPhotoBothJsonConfig")->text(), path("persistent/photoBoothConfig.json"));
    return Json::parse(read("persistent/photoBoothConfig.json"));
  }

  // Type "1" renders a whole booth from a JSON file, "2" an emoji and "3" a motion, each from its
  // bundle. The call only sends the request; answer waits for the outcome.
  void order(const std::string& type, const std::string& source, bool pair = false) {
    Host::order_booth_render(*phone, type, source, pair, path("render.png"));
  }

  // Gives "file|type" for a finished render, "|" for one that failed, as both texts are then
  // empty, and "none" if no call came in time.
  std::string answer() {
    const std::optional<Host::Call> call = phone->wait("_orvelRenderResult", 2);
    return call ? call->text(0) + "|" + call->text(1) : "none";
  }

  // Each render writes to the same render.png, so the answer has to be taken before the file is
  // read, and a picture must be decoded before the next order replaces it.
  Image render(const std::string& type, const std::string& source, bool pair = false) {
    order(type, source, pair);
    EXPECT_EQ(answer(), path("render.png") + "|" + type);
    return decode_image(read_file(path("render.png")));
  }
};

TEST_F(PhotoBoothTest, StickersAreDraggedScaledTurnedFlippedAndDeletedByTouch) {
  open_booth(false);
  pick(BoothItem::sticker, "cat.png");
  Json saved = save()["sticker_config"][0];
  EXPECT_EQ(saved.dump(), R"({"res":"cat.png","res_url":"","pos":"0.00000,0.00000","scale":"3.00000",)"
                          R"("rotation":"0.00000","isFlip":"False"})");

  const Ref<StickerOpreation> sticker = stickers().at(0);
  // Measures the button corner to corner in screen pixels, so that neither the scale nor the
  // rotation of the sticker hides a change in its size.
  const auto button_width = [&] {
    const Panel& button = sticker->CloseImage->panel();
    return glm::distance(button.to_screen(button.rect().min()), button.to_screen(button.rect().max()));
  };
  const float width_at_first = button_width();
  // The finger moves by (-20, 10) pixels and the save says (-100, 50): positions are saved as if
  // the square were 1000 wide, which is 5 units to a pixel at a width of 200.
  phone->drag(at(5, 5), at(-15, 15));
  EXPECT_EQ(save()["sticker_config"][0]["pos"], "-100.00000,50.00000");

  // The handle is pulled about 70.7 pixels straight right of the sticker's centre at (-20, 10),
  // then as far to the left. The first gives a scale of -5 and the second 5, both at 225 degrees,
  // since a negative scale is itself half a turn.
  const float reach = 50 * std::sqrt(2.0f);
  for (const float side : {1, -1}) {
    phone->drag(middle_of(sticker->ScaleOrRotionImage), at(-20 + side * reach, 10));
    saved = save()["sticker_config"][0];
    EXPECT_NEAR(std::stof(saved["scale"].get<std::string>()), -5 * side, 1e-3);
    EXPECT_NEAR(std::stof(saved["rotation"].get<std::string>()), 225, 1e-2);
    EXPECT_NEAR(middle_of(sticker->ScaleOrRotionImage).x, at(-20 + side * reach, 10).x, 0.01);
    EXPECT_NEAR(button_width(), width_at_first, 0.01);
  }

  phone->tap(middle_of(sticker->FlipImage));
  EXPECT_EQ(save()["sticker_config"][0]["isFlip"], "True");
  EXPECT_EQ(sticker->ContenetImage->transform().local_scale.x, -1);
  EXPECT_EQ(root().local_position, Vec3(0)) << "a touch on a sticker moved the avatar";

  // A tap off the sticker hides its buttons, and a tap on its middle must bring them back, or the
  // close button could not be tapped below.
  phone->tap(at(90, 90));
  EXPECT_FALSE(sticker->CloseImage->active());
  phone->tap(at(-20, 10));
  phone->tap(middle_of(sticker->CloseImage));
  EXPECT_EQ(Object::find("Stickers")->child_count(), 0);
  EXPECT_TRUE(save()["sticker_config"].is_null());
  EXPECT_THAT(faults, IsEmpty());
}

TEST_F(PhotoBoothTest, TenNamedStickersAreTheLimit) {
  open_booth(false);
  // Empties the list of calls first, so that whatever is in it after the pick was caused by that
  // pick. An accepted sticker makes no call at all.
  const auto refused = [&] {
    new_calls();
    pick(BoothItem::sticker, "star.png");
    return !new_calls().empty();
  };
  // New stickers start in the middle of the square, so a tap there selects the uppermost, which is
  // taken to be the last in the list.
  const auto delete_topmost = [&] {
    phone->tap(at(0, 0));
    phone->tap(middle_of(stickers().back()->CloseImage));
  };

  // A sticker without a name is added and deleted before the counting starts. If it upset the
  // count in either direction, the limit would no longer fall exactly after the ten that follow.
  change("4", stock(BoothItem::sticker, "cat.png"), "");
  delete_topmost();
  for (int i = 0; i < 10; ++i) EXPECT_FALSE(refused());
  pick(BoothItem::sticker, "star.png");
  EXPECT_THAT(new_calls(), ElementsAre("_orvelCanNotAddSticker()"));

  delete_topmost();
  EXPECT_FALSE(refused());
  EXPECT_TRUE(refused());
  EXPECT_EQ(save()["sticker_config"].size(), 10);
}

TEST_F(PhotoBoothTest, AvatarsFollowTheFingerAndTheSliders) {
  open_booth(true);
  EXPECT_EQ(root().local_position, Vec3(0, 0, -1));
  // The depth is 2 - 10 * slider with the slider held to 0 to 1: 0.4 gives -2, 1.5 counts as 1 and
  // gives -8, and -1 counts as 0 and gives 2. Text that is no number changes nothing, so
  // "nonsense" must come right after the -8 it is to keep.
  for (const auto& [slider, depth] : {std::pair("0.4", -2), {"1.5", -8}, {"nonsense", -8}, {"-1", 2}, {"0.2", 0}}) {
    tell("NativeChangeScale", slider);
    EXPECT_NEAR(root().local_position.z, depth, 1e-4) << slider;
  }
  tell("NativeChangeRotate", "0.6");
  // 324 is -36 degrees, a tenth of a turn, read back as a positive angle.
  EXPECT_NEAR(root().local_euler().y, 324, 1e-2);

  // Compared in screen pixels, because the avatar has to stay under the finger whatever the camera
  // and the depth make of the distance.
  const Vec2 before = Camera::main()->world_to_screen(root().position());
  phone->drag(at(0, 0), at(30, 20));
  EXPECT_LT(glm::distance(Vec2(Camera::main()->world_to_screen(root().position())), before + Vec2(30, 20)), 0.1f);

  tell("NativeResetCharacter");
  const Json saved = save();
  EXPECT_EQ(saved["character_rot"], "0.00000");
  EXPECT_EQ(saved["character_pos"], "0.00000,0.00000");
  // The reset goes back to the depth of -1 that a booth for two starts with, saved a thousand
  // times as large, and not to the 0 saved for one avatar.
  EXPECT_EQ(saved["character_sca"], "-1000.00000");
}

TEST_F(PhotoBoothTest, OnlyWhatWasAppliedIsSaved) {
  open_booth(false);
  Json saved = save();
  // The date differs from run to run, so only its 13 characters are checked, and it is blanked
  // before the whole dump is compared.
  EXPECT_EQ(saved["create_date"].get<std::string>().size(), 13);
  saved["create_date"] = "";
  EXPECT_EQ(saved.dump(), R"({"is_double":"","gender":"","create_date":"","character_rot":"0.00000",)"
                          R"("character_pos":"0.00000,0.00000","character_sca":"0.00000","character_bg":"",)"
                          R"("character_bg_url":"","charater_config":null,"sticker_config":null})");

  pick(BoothItem::background, "night.png");
  for (const auto& [kind, name] :
       {std::pair(BoothItem::motion, "wave"), {BoothItem::emoji, "female_sad"}, {BoothItem::emoji, "male_wink"}}) {
    pick(kind, name);
    phone->frames(4);
  }
  // The asset looked up is the female one although male_wink was picked, while the save further
  // down keeps the name as picked.
  EXPECT_TRUE(logged("assetName female_wink"));
  EXPECT_THAT(faults, IsEmpty());

  // Everything refused from here on is named "bad" or has no name, so a refused item that was
  // recorded all the same would show in the save.
  const std::string garbage = write("garbage", "neither a picture nor a bundle");
  for (const char* type : {"1", "2", "3", "4"}) {
    for (const std::string& file : {garbage, path("missing"), std::string()}) change(type, file, "bad");
  }
  // A sound bundle of the wrong kind: a motion sent as an emoji. It loads but lacks the emoji's
  // script, which is the fault expected below.
  change("1", stock(BoothItem::motion, "hooray"), "bad");
  tell("ChangePhotoBoothWhatWithJson", Json{{"type", "4"}, {"resPath", stock(BoothItem::sticker, "hi.png")}}.dump());
  phone->frames(8);
  EXPECT_THAT(faults, Contains(HasSubstr("the script Photoemojiscenario is null")));

  saved = save();
  EXPECT_EQ(saved["character_bg"], "night.png");
  EXPECT_EQ(saved["charater_config"].dump(),
            R"([{"res":"wave","res_url":"","action":"2"},{"res":"male_wink","res_url":"","action":"1"}])");
  EXPECT_THAT(stickers(), IsEmpty());

  // Writing a file below the path of the save turns that path into a directory, so the save cannot
  // be written, and the host is told so by an empty path.
  std::filesystem::remove(path("persistent/photoBoothConfig.json"));
  write("persistent/photoBoothConfig.json/in_the_way", "");
  tell("NativeSavePhotoData");
  EXPECT_EQ(phone->wait("_orvelSenderPhotoBothJsonConfig")->text(), "");
}

TEST_F(PhotoBoothTest, TheRenderOfASavedBoothMatchesTheScreenOnAnyPhone) {
  options.width = 240;
  options.height = 400;
  open_booth(true);
  pick(BoothItem::background, "meadow.png");
  tell("NativeChangeRotate", "0.55");
  tell("NativeChangeScale", "0.2");
  phone->drag(at(0, 0), at(12, 6));
  // The fourth number sets how far the handle is pulled sideways from the sticker's centre. For
  // hi.png at (-70, 70) it goes to (-30, 50), so each sticker gets a turn and a size of its own.
  for (const auto& [name, x, y, turn] :
       {std::tuple("hi.png", -70, 70, 40), {"cat.png", 70, 60, -30}, {"rainbow.png", -60, -70, 55}}) {
    pick(BoothItem::sticker, name);
    phone->drag(at(0, 0), at(x, y));
    phone->tap(middle_of(stickers().back()->FlipImage));
    phone->drag(middle_of(stickers().back()->ScaleOrRotionImage), at(x + turn, y - 20));
  }
  // Deselects the last sticker, whose buttons would otherwise be on the screen but not in the
  // render.
  phone->tap(at(110, -110));
  pick(BoothItem::emoji, "pair_love");
  pick(BoothItem::motion, "pair_ta_da");
  phone->frames(4);
  const Image screen = thumbnail(display().read());
  const Json saved = save();
  // The save leaves each res_url empty, and a render finds its items by those, so it is given the
  // filled in copy instead.
  Host::fill_in_booth_file(path("persistent/photoBoothConfig.json"), path("booth.json"));

  const Image picture = render("1", path("booth.json"), true);
  EXPECT_EQ(picture.size, (Size{1024, 1024}));
  EXPECT_LT(difference(thumbnail(picture), screen), 0.01f);
  EXPECT_EQ(save()["sticker_config"], saved["sticker_config"]);

  options.width = 300;
  options.height = 700;
  // Starts again on a much taller screen and opens only the scene. With no booth being edited, the
  // picture can come from nothing but the file.
  start();
  open_scene();
  EXPECT_LT(difference(thumbnail(render("1", path("booth.json"), true)), screen), 0.01f);
  EXPECT_THAT(faults, IsEmpty());
}

TEST_F(PhotoBoothTest, IconsFillTheirPictureWithoutTouchingItsTopOrSides) {
  options.width = 120;
  open_scene();
  for (const auto& [type, name] :
       {std::pair("2", "female_laugh"), {"2", "pair_wow"}, {"3", "hooray"}, {"3", "pair_ta_da"}}) {
    SCOPED_TRACE(name);
    const bool emoji = type[0] == '2';
    const Image icon = render(type, stock(emoji ? BoothItem::emoji : BoothItem::motion, name), name[0] == 'p');
    ASSERT_EQ(icon.size, (Size{200, 200}));
    const Bounds box = covered(icon);
    EXPECT_GT(box.min.x, 0);
    EXPECT_LT(glm::max(box.max.x, box.max.y), 199);
    EXPECT_GT(box.size().y, 150);
    // Row 0 is the bottom, so a bust is cut off by the lower edge and a whole figure stands clear
    // of it.
    EXPECT_EQ(box.min.y == 0, emoji) << "an emoji is a bust, and a motion a whole figure";
  }
  EXPECT_THAT(faults, IsEmpty());
}

TEST_F(PhotoBoothTest, ARenderAndTheEditedBoothLeaveEachOtherAlone) {
  open_booth(false);
  const std::string file = write("booth.json", "{}");
  const Image undisturbed = render("1", file, true);

  phone->frame(0);  // With time standing still, the shadow catches up with the pose.
  const Image before = display().read();
  // The second order arrives before the first is done, and the two together must bring one answer,
  // counted over all the frames below.
  order("1", file, true);
  order("3", stock(BoothItem::motion, "wave"));
  new_calls();
  int answers = 0;
  for (int frame = 0; frame < 12; ++frame) {
    phone->frame(0);
    EXPECT_TRUE(display().read().rgba == before.rgba) << "in frame " << frame;
    for (const std::string& call : new_calls()) answers += call.starts_with("_orvelRenderResult");
  }
  EXPECT_EQ(answers, 1);

  order("1", file, true);
  // Resets the edited booth and moves a finger across the screen while the render is under way;
  // neither may show in the picture.
  for (int frame = 0; frame < 4; ++frame) {
    phone->send("RenderNeedTexture", "RestEditerPhotoBooth");
    zandory_touch(0, true, 20, 20.0f * frame);
    phone->frame();
  }
  EXPECT_EQ(answer(), path("render.png") + "|1");
  EXPECT_LT(difference(decode_image(read_file(path("render.png"))), undisturbed), 0.001f);
}

TEST_F(PhotoBoothTest, ARequestThatCannotBeFinishedIsAnsweredEmptyAndLeavesNothing) {
  open_scene();
  const std::string wave = stock(BoothItem::motion, "wave");
  // The objects are counted after one good render, so that whatever the first render sets up for
  // good is not taken for a leak. It also leaves the render.png that the last case needs.
  render("3", wave);
  phone->frame();
  const int objects = world().object_count();

  const auto send = [&](const char* text) { phone->send("RenderNeedTexture", "NativeRenderTextue", text); };
  const auto with_other = [&](const std::string& description) {
    phone->bridge.answer("_orvelGetCharacterJson", description, "1");
    order("3", wave, true);
  };
  // The cases run in this order in one scene, so each also shows that the one before did no
  // lasting harm. The last asks for a file below render.png, which is a file and so cannot hold
  // another.
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"not JSON", [&] { send("{"); }},
      {"a missing key", [&] { send(R"({"imageSavePath": "a.png", "renderType": "3", "renderJson": "b"})"); }},
      {"an unknown type", [&] { order("4", wave); }},
      {"no emoji named", [&] { order("2", ""); }},
      {"no booth file", [&] { order("1", path("missing")); }},
      {"a broken booth file", [&] { order("1", write("broken", "[1, 2")); }},
      {"no other avatar", [&] { with_other(""); }},
      {"a broken other avatar", [&] { with_other(write("avatar", "{\"feature\": 3}")); }},
      {"nowhere to write", [&] { Host::order_booth_render(*phone, "3", wave, false, path("render.png/below")); }},
  };
  for (const auto& [name, request] : cases) {
    SCOPED_TRACE(name);
    faults.clear();
    request();
    EXPECT_EQ(answer(), "|");
    EXPECT_THAT(faults, Not(IsEmpty()));
    phone->frames(4);
    EXPECT_EQ(world().object_count(), objects);
  }
  // After all the failures an ordinary request must still succeed.
  render("3", wave);
}

TEST_F(PhotoBoothTest, UnusableEntriesOfABoothFileAreLeftOut) {
  open_scene();
  const Json motion = {{"res_url", stock(BoothItem::motion, "strong")}, {"action", "2"}};
  const Json sticker = {
      {"res_url", stock(BoothItem::sticker, "hi.png")}, {"pos", "300,300"}, {"scale", "3"}, {"rotation", "0"}};
  // Takes the entry by value, so the sound one it is made from stays as it was.
  const auto altered = [](Json entry, const char* key, const std::string& value) {
    entry[key] = value;
    return entry;
  };
  const Json sound = {{"charater_config", Json::array({motion})}, {"sticker_config", Json::array({sticker})}};
  // Three bad motions stand before the good one and three bad stickers after the good one, so a
  // reader that gave up at the first bad entry, or let a later one replace a good one, would give
  // a different picture.
  const Json damaged = {
      {"character_pos", "left"},
      {"character_bg_url", path("missing")},
      {"charater_config",
       {altered(motion, "res_url", ""), altered(motion, "action", "7"), altered(motion, "action", "1"), motion}},
      {"sticker_config",
       {sticker, nullptr, altered(sticker, "scale", "big"), altered(sticker, "res_url", path("missing"))}}};

  const Image expected = render("1", write("sound.json", sound.dump()));
  EXPECT_LT(difference(render("1", write("damaged.json", damaged.dump())), expected), 0.001f);
}

TEST_F(PhotoBoothTest, ABackgroundStoredOnItsSideShowsUprightOnTheScreenAndInTheRender) {
  // A colour in each quarter of a picture higher than wide.
  Image upright({90, 120});
  const Color quarters[] = {{0.9f, 0.1f, 0.1f, 1}, {0.1f, 0.8f, 0.1f, 1}, {0.1f, 0.2f, 0.9f, 1}, {0.9f, 0.8f, 0.1f, 1}};
  // The index is 2 for the upper half plus 1 for the right half: (50, 70) takes quarters[3]. Four
  // different colours make any turn or mirroring visible.
  for (int y = 0; y < 120; ++y) {
    for (int x = 0; x < 90; ++x) upright.set_pixel(x, y, quarters[(y >= 60) * 2 + (x >= 45)]);
  }
  const auto file = [&](const char* name, const Bytes& jpeg) {
    return write(name, std::string(jpeg.begin(), jpeg.end()));
  };
  // The second file holds turned pixels and the tag that says so, and must look like the first.
  // The third holds the same turned pixels without the tag, so it must look different.
  const std::string pictures[] = {file("upright.jpg", jpeg_of(upright)),
                                  file("sideways.jpg", jpeg_of(stored_as(upright, 6), 6)),
                                  file("untagged.jpg", jpeg_of(stored_as(upright, 6)))};
  open_booth(false);
  std::vector<Image> screens, renders;
  for (const std::string& picture : pictures) {
    change("3", picture, "");
    phone->frames(2);
    screens.push_back(thumbnail(display().read()));
    renders.push_back(thumbnail(render("1", write("booth.json", Json{{"character_bg_url", picture}}.dump()))));
  }
  EXPECT_LT(difference(screens[1], screens[0]), 0.002f);
  EXPECT_LT(difference(renders[1], renders[0]), 0.002f);
  // Which would not hold if the background were not seen.
  EXPECT_GT(difference(screens[2], screens[0]), 0.02f);
  EXPECT_GT(difference(renders[2], renders[0]), 0.02f);
}

/// The mean length of the runs of light and of dark along a line of pixels, between its first and last change.
float run_length(const Image& image, Vec2 from, Vec2 step, int steps) {
  std::vector<float> changes;
  bool light = image.pixel(static_cast<int>(from.x), static_cast<int>(from.y)).g > 0.5f;
  for (int i = 1; i < steps; ++i) {
    const Vec2 at = from + step * static_cast<float>(i);
    const bool now = image.pixel(static_cast<int>(at.x), static_cast<int>(at.y)).g > 0.5f;
    // The exchange stores the new shade and hands back the old one, so the test is true only at a
    // change, and i is the first step of the new run.
    if (now != std::exchange(light, now)) changes.push_back(static_cast<float>(i));
  }
  // The cut off runs at both ends are not counted, so at least two changes are needed. Changes at
  // 5, 25 and 45 give (45 - 5) / 2 = 20.
  if (changes.size() < 2) return 0;
  return (changes.back() - changes.front()) / static_cast<float>(changes.size() - 1);
}

TEST_F(PhotoBoothTest, ABackgroundOfAnyShapeFillsTheSquareUnstretchedOnTheScreenAndInTheRender) {
  open_booth(false);
  // Squares of 10 pixels, in a 3:4, a 16:9 and a square picture.
  for (const Size size : {Size{90, 120}, Size{160, 90}, Size{100, 100}}) {
    SCOPED_TRACE(testing::Message() << size.width << "x" << size.height);
    Image checks(size);
    for (int y = 0; y < size.height; ++y) {
      for (int x = 0; x < size.width; ++x) checks.set_pixel(x, y, (x / 10 + y / 10) % 2 ? white : black);
    }
    const Bytes png = encode_png(checks);
    const std::string picture = write("checks.png", std::string(png.begin(), png.end()));
    change("3", picture, "checks");
    phone->frames(2);
    // Along the top and the left side of the square, clear of the avatar, which stands in the middle.
    const Image screen = display().read();
    const float side = static_cast<float>(options.width), bottom = static_cast<float>(options.height) - side;
    // The shorter side has to fill the square and the longer one is cropped. A 90 by 120 picture
    // on a width of 200 shows its squares at 200 / 90 * 10, about 22.2 pixels; the same length
    // across and upwards means it is not stretched.
    const float shown = side / static_cast<float>(std::min(size.width, size.height)) * 10;
    EXPECT_NEAR(run_length(screen, {2, bottom + side - 4}, {1, 0}, options.width - 4), shown, 1.5f);
    EXPECT_NEAR(run_length(screen, {4, bottom + 2}, {0, 1}, options.width - 4), shown, 1.5f);

    const Image booth = render("1", write("booth.json", Json{{"character_bg_url", picture}}.dump()));
    const float rendered = 1024.0f / static_cast<float>(std::min(size.width, size.height)) * 10;
    EXPECT_NEAR(run_length(booth, {8, 1010}, {1, 0}, 1008), rendered, 4);
    EXPECT_NEAR(run_length(booth, {12, 8}, {0, 1}, 1008), rendered, 4);
  }

  // One that cannot be read leaves the last in place, and a sticker that cannot be read is not added.
  const Image before = display().read();
  // This writes the broken file that the next line sends again as a sticker, so the two must stay
  // in this order.
  change("3", write("broken.png", "not a picture"), "broken");
  change("4", path("broken.png"), "broken sticker");
  phone->frames(2);
  EXPECT_LT(difference(thumbnail(display().read()), thumbnail(before)), 0.002f);
  EXPECT_THAT(stickers(), IsEmpty());
  const Json saved = save();
  EXPECT_EQ(saved["character_bg"], "checks");
  EXPECT_TRUE(saved["sticker_config"].is_null());
}

TEST_F(PhotoBoothTest, TheScreenGrabTakesTheSquareAtItsOffset) {
  open_booth(false);
  Object& copy = world().find<RenderNeedTexture>()->PhotoBoothTemplate->instantiate();
  RenderPhotoBoothTexture& cameras = *copy.first_below<RenderPhotoBoothTexture>();
  cameras.prepare("1");
  cameras.TextureSavePath = path("grab.png");
  // The offset is the share of the screen's height that lies below the square: 1 - 200 / 300 is a
  // third, or 100 of 300 rows.
  cameras.Offset = 1 - static_cast<float>(options.width) / static_cast<float>(options.height);
  cameras.run(cameras.GetPhotoImage());
  phone->frame();
  EXPECT_TRUE(thumbnail(decode_image(read_file(path("grab.png")))).rgba == thumbnail(display().read()).rgba);
}

TEST_F(PhotoBoothTest, NeitherStopsAtAnyFrameNorManyRendersLeaveAnythingBehind) {
  open_scene();
  Object::find("LoadingCanvas")->set_active(false);
  const Json booth = {
      {"character_bg_url", stock(BoothItem::background, "party.png")},
      {"charater_config", Json::array({{{"res_url", stock(BoothItem::motion, "pair_hands")}, {"action", "2"}}})}};
  const std::string file = write("booth.json", booth.dump());
  // Lets four frames pass before counting, so that objects due to be destroyed are gone, and
  // counts graphics objects as well as scene objects.
  const auto alive = [&] {
    phone->frames(4);
    return std::tuple(world().object_count(), live_count(GlKind::texture), live_count(GlKind::buffer),
                      live_count(GlKind::framebuffer));
  };
  const long began = phone->bridge.frame;
  render("1", file, true);
  const long frames_of_a_render = phone->bridge.frame - began;
  const auto after_one = alive();

  // Stops the same render after 0 frames, then 1, and so on for as long as one render was found to
  // take, so that each stage is interrupted once.
  for (int frames = 0; frames < frames_of_a_render; ++frames) {
    SCOPED_TRACE(frames);
    order("1", file, true);
    phone->frames(frames);
    // If the answer is already there, nothing is left to stop, and longer waits would find the
    // same.
    if (phone->wait("_orvelRenderResult", 0)) break;
    new_calls();
    phone->send("RenderNeedTexture", "StopPhotoBoothTextueRender");
    EXPECT_EQ(alive(), after_one);
    // Read after the four frames of alive, so a result that still came after the stop would show
    // here as a second call.
    EXPECT_THAT(new_calls(), ElementsAre("_orvelStopPhotoBoothRenderSucces()"));
  }

  // A leak too small or too rare to show after one render adds up over a hundred.
  for (int i = 0; i < 100; ++i) render("3", stock(BoothItem::motion, "pair_hands"), true);
  render("1", file, true);
  EXPECT_EQ(alive(), after_one);
  EXPECT_THAT(faults, IsEmpty());
}

}  // namespace
}  // namespace Zandory
