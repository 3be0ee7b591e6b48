#include <latch>
#include <nlohmann/json.hpp>
#include <set>

#include "framework/loom.h"
#include "phone/content.h"
#include "platform/core/clock.h"
#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/render/image.h"
#include "platform/render/renderer.h"
#include "platform/ui/canvas.h"
#include "support/host_test.h"
#include "support/near.h"
#include "support/photos.h"
#include "support/portrait.h"
#include "tracking/photo/render_to_photo.h"
#include "tracking/singleton.h"

namespace Zandory {
namespace {

using testing::Contains;

/// Where a photo shows on the screen, which is 360 by 640: whole, as large as it fits, in the middle.
struct Shown {
  Vec2 photo{portrait_frame.width, portrait_frame.height};
  Vec2 screen{360, 640};

  float scale() const { return std::min(screen.x / photo.x, screen.y / photo.y); }
  /// Both from the bottom left.
  Vec2 operator()(Vec2 point) const { return screen / 2.0f + (point - photo / 2.0f) * scale(); }
};

/// How a photo's file holds it.
struct Stored {
  enum Kind { png, jpeg, cmyk_jpeg, cut_jpeg } kind = png;
  /// Its orientation tag, for a PNG or a JPEG, which it turns upright.
  std::optional<int> tag;
};

class PhotoAvatar : public HostTest {
 protected:
  /// `hidden`, counted from the bottom left, are made fully transparent.
  std::string photo_of(const std::vector<Sitter>& sitters, Size size = portrait_frame, Stored stored = {},
                       const std::vector<Rect>& hidden = {}) {
    const cv::Mat upright = on_sensor(photograph(sitters, 0, size), 0);
    Image image(size);
    image.rgba.assign(upright.datastart, upright.dataend);
    for (const Rect& area : hidden) {
      for (int y = static_cast<int>(area.y); y < static_cast<int>(area.max().y); ++y) {
        for (int x = static_cast<int>(area.x); x < static_cast<int>(area.max().x); ++x) {
          image.rgba[4 * (y * size.width + x) + 3] = 0;  // And the face is still there below.
        }
      }
    }
    const Image as_stored = stored.tag ? stored_as(image, *stored.tag) : image;
    Bytes encoded;
    switch (stored.kind) {
      case Stored::png: encoded = stored.tag ? png_of(as_stored, *stored.tag) : encode_png(image); break;
      case Stored::jpeg: encoded = jpeg_of(as_stored, stored.tag); break;
      case Stored::cmyk_jpeg: encoded = cmyk_jpeg_of(image); break;
      case Stored::cut_jpeg:
        encoded = jpeg_of(image);
        encoded.resize(encoded.size() * 97 / 100);
        break;
    }
    shown_ = {{size.width, size.height}};
    return write("photo", std::string(encoded.begin(), encoded.end()));
  }

  void load(const std::string& photo) {
    if (!phone) start();
    phone->bridge.answer("_getTovikaPhotoPath", photo);
    std::exchange(opened_, true) ? phone->send("RenderToPhoto", "updateBgPhoto")
                                 : phone->send("Home", "LoadScene", "Photo Avatar");
  }

  /// How many faces the host is told of.
  int scan(const std::vector<Sitter>& sitters, Size size = portrait_frame, Stored stored = {},
           const std::vector<Rect>& hidden = {}) {
    load(photo_of(sitters, size, stored, hidden));
    return reported_count();
  }

  int reported_count() {
    const std::optional<Host::Call> count = phone->wait("_orvelTovikaPhotoDetectFaceCount", 50);
    phone->frames(10);
    return count ? std::stoi(count->text(0)) : -1;
  }

  Host::Point nose_of(const Sitter& sitter) const {
    const Vec2 nose = shown_(sitter.eyes - Vec2(0, sitter.width / 4));
    return {nose.x, nose.y};
  }
  static Transform& avatar() { return Singleton::GetInstance().mC1->transform; }
  static Vec2 eye_on_screen(const char* name) {
    return Vec2(Camera::main()->world_to_screen(Singleton::GetInstance().mC1->descendant(name)->transform.position()));
  }

  /// The sitter that the avatar is nearest.
  const Sitter& wearer(const std::vector<Sitter>& sitters) const {
    const Vec2 eyes = (eye_on_screen("eyes_r") + eye_on_screen("eyes_l")) / 2.0f;
    return *std::ranges::min_element(sitters, {}, [&](const Sitter& s) { return glm::distance(shown_(s.eyes), eyes); });
  }

  /// Midway between the avatar's eyes and its mouth, against the same point of the sitter's face, which lies a quarter
  /// of its width below the eyes.
  void expect_on(const Sitter& sitter) const {
    const Vec2 right = eye_on_screen("eyes_r"), left = eye_on_screen("eyes_l");
    Object& avatar = *Singleton::GetInstance().mC1;
    const Vec3 mouth = avatar.descendant("teeth")->get<Renderer>()->bounds().center();
    const Vec2 face = ((right + left) / 2.0f + Vec2(Camera::main()->world_to_screen(mouth))) / 2.0f;
    const Vec2 middle = sitter.eyes + Vec2(angle_axis(sitter.roll, {0, 0, 1}) * Vec3(0, -sitter.width / 4, 0));
    const float width = sitter.width * shown_.scale();
    EXPECT_THAT(face, Near(shown_(middle), 0.18f * width));
    EXPECT_NEAR(glm::degrees(std::atan2(left.y - right.y, left.x - right.x)), sitter.roll, 6);
    EXPECT_NEAR(glm::distance(left, right) / width, 0.4, 0.08);
  }

  Shown shown_;

 private:
  bool opened_ = false;
};

TEST_F(PhotoAvatar, SitsOnAFaceThatIsTiltedOrNearAnEdge) {
  for (const Sitter& sitter :
       {Sitter{{360, 700}, 240, 15}, Sitter{{360, 700}, 240, -15}, Sitter{{110, 1130}, 150}, Sitter{{360, 200}, 150}}) {
    SCOPED_TRACE(sitter.roll + sitter.eyes.y);
    ASSERT_EQ(scan({sitter}), 1);
    expect_on(sitter);
  }
  EXPECT_THAT(faults, IsEmpty());
}

TEST_F(PhotoAvatar, CoversAFaceThatIsTurnedAway) {
  const Sitter sitter{{360, 700}, 240};
  ASSERT_EQ(scan({sitter}), 1);
  // The same face, on a head turned about the middle of it: the head's origin swings round behind the face, which
  // stays where it is.
  Singleton& modes = Singleton::GetInstance();
  const Vec3 middle(0, 50, -89);
  const Quat front = modes.mListRotation[0];
  const Vec3 face = modes.mListPositon[0] + front * middle;
  for (const float yaw : {35.0f, -35.0f}) {
    SCOPED_TRACE(yaw);
    const Quat turned = front * angle_axis(yaw, {0, 1, 0});
    modes.mListPositon[0] = face - turned * middle;
    modes.mListRotation[0] = turned;
    modes.mListEuler[0] = to_euler(turned);
    modes.forget_hand_placement();
    Object::find("RenderToPhoto")->get<RenderToPhoto>()->handleRenderFinish.raise(true);
    phone->frames(2);
    expect_on(sitter);
  }
}

TEST_F(PhotoAvatar, CountsTheFacesAndADoubleTapMovesToAnother) {
  EXPECT_EQ(scan({}), 0);
  std::vector<Sitter> six;
  for (int i = 0; i < 6; ++i) six.push_back({{190 + i % 2 * 340, 260 + i / 2 * 400}, 130});
  EXPECT_EQ(scan(six), 6);

  const std::vector<Sitter> two{{{200, 1000}, 160}, {{500, 400}, 160}};
  ASSERT_EQ(scan(two), 2);
  const Sitter& other = two[Camera::main()->world_to_screen(avatar().position()).y > 320];
  EXPECT_TRUE(Object::find("Guide"));
  phone->double_tap(nose_of(other));
  phone->frames(20);
  expect_on(other);
  EXPECT_FALSE(Object::find("Guide"));
}

TEST_F(PhotoAvatar, FindsEveryFaceThatTheScreenShowsLargeEnoughToTap) {
  // A small file, as saved from a chat: its faces are smaller than any that the detector finds in its own pixels, but
  // the screen shows them some 75 pixels wide, a fifth of its width.
  std::vector<Sitter> four;
  for (int i = 0; i < 4; ++i) four.push_back({{60 + i % 2 * 120, 100 + i / 2 * 140}, 50});
  const Size small{240, 320};
  ASSERT_EQ(scan(four, small), 4);
  std::set<const Sitter*> worn;
  for (const Sitter& sitter : four) {
    phone->double_tap(nose_of(sitter));
    phone->frames(20);
    worn.insert(&wearer(four));
  }
  EXPECT_EQ(worn.size(), 4u);

  // The same faces in a photo 16 times as wide, which the screen shows no larger.
  for (Sitter& sitter : four) sitter = {sitter.eyes * 16.0f, sitter.width * 16};
  EXPECT_EQ(scan(four, {small.width * 16, small.height * 16}, {Stored::jpeg}), 4);
}

TEST_F(PhotoAvatar, AFaceUnderTransparentPixelsIsNoFace) {
  const std::vector<Sitter> two{{{200, 1000}, 160}, {{500, 400}, 160}};
  // The lower one.
  ASSERT_EQ(scan(two, portrait_frame, {}, {{380, 180, 240, 360}}), 1);
  EXPECT_EQ(&wearer(two), &two[0]);

  // A face painted in white, as opaque as the face is light: it shows over a black screen, and over a white one it
  // shows nothing. The search sees what the screen shows behind the photo, whichever colour that is.
  const std::string stored = read(photo_of({Sitter{}}));
  const Image photo = decode_image(Bytes(stored.begin(), stored.end()));
  Image painted(photo.size, white);
  for (std::size_t i = 0; i < photo.rgba.size(); i += 4) {
    painted.rgba[i + 3] = static_cast<std::uint8_t>((photo.rgba[i] + photo.rgba[i + 1] + photo.rgba[i + 2]) / 3);
  }
  const Bytes encoded = encode_png(painted);
  const std::string file = write("painted.png", std::string(encoded.begin(), encoded.end()));
  for (const auto& [behind, faces] : {std::pair(black, 1), std::pair(white, 0)}) {
    SCOPED_TRACE(faces);
    Object::find("RenderToPhoto")->get<RenderToPhoto>()->camera3d->background = behind;
    load(file);
    EXPECT_EQ(reported_count(), faces);
  }
  // Where the face was painted, the white screen shows white.
  const std::vector<std::uint8_t> screen = phone->screen.pixels();
  const Host::Point nose = nose_of(Sitter{});
  const std::uint8_t* pixel = &screen[4 * (std::lround(nose.y) * phone->screen.width + std::lround(nose.x))];
  EXPECT_THAT(Color(pixel[0], pixel[1], pixel[2], 255) / 255.0f, Near(white, 0.02f));
}

TEST_F(PhotoAvatar, AFileThatIsNoPhotoIsCountedAsNoFacesAndTheNextPhotoWorks) {
  for (const std::string& file :
       {write("empty.jpg", ""), write("words.jpg", "not a picture"),
        write("cut.png", read(photo_of({Sitter{}})).substr(0, 200)), std::string("/no/such/photo.jpg")}) {
    SCOPED_TRACE(file);
    faults.clear();
    ASSERT_EQ(scan({Sitter{}}), 1);
    load(file);
    EXPECT_EQ(reported_count(), 0);
    EXPECT_THAT(faults, ElementsAre(HasSubstr("AutoLoadImageFromLocal Path is error")));
    EXPECT_GT(glm::length(avatar().position()), 5000);  // Out of sight.
  }
  EXPECT_EQ(scan({Sitter{}}), 1);
  expect_on(Sitter{});
}

TEST_F(PhotoAvatar, APhotoOfAnyShapeOrOrientationShowsWholeWithTheAvatarAndTheGuideOnItsFaces) {
  struct Shape {
    Size size;
    Stored stored;
  };
  // 3:4, 4:3, 16:9, 1:1, taller than the screen, and 3:4 stored on its side as a phone stores it, in a JPEG and in a
  // PNG, in inks and cut short.
  const Shape shapes[] = {{{720, 960}},
                          {{960, 720}},
                          {{1280, 720}},
                          {{800, 800}},
                          {{540, 1280}},
                          {{720, 960}, {Stored::jpeg, 6}},
                          {{720, 960}, {Stored::png, 6}},
                          {{720, 960}, {Stored::cmyk_jpeg}},
                          {{720, 960}, {Stored::cut_jpeg}}};
  for (const auto& [size, stored] : shapes) {
    SCOPED_TRACE(testing::Message() << size.width << "x" << size.height << " as " << stored.kind << " tag "
                                    << stored.tag.value_or(1));
    const float side = static_cast<float>(std::min(size.width, size.height));
    // Each portrait's own backdrop reaches about one and a half face widths beside its eyes.
    const std::vector<Sitter> two{{{0.3f * size.width, 0.65f * size.height}, 0.18f * side},
                                  {{0.72f * size.width, 0.45f * size.height}, 0.18f * side}};
    Singleton::GetInstance().set_FirstGuide(true);
    ASSERT_EQ(scan(two, size, stored), 2);

    // Upright and unstretched: the photo's grey wall reaches the corners of where it ought to be, and no further. What
    // was cut short is shown grey, as picture viewers show it.
    const Image screen = display().read();
    const Vec2 low = shown_({0, 0}), high = shown_({size.width, size.height});
    const std::vector<Vec2> corners = stored.kind == Stored::cut_jpeg
                                          ? std::vector{high, Vec2(low.x, high.y)}
                                          : std::vector{low, high, Vec2(low.x, high.y), Vec2(high.x, low.y)};
    for (const Vec2& corner : corners) {
      const Vec2 inwards = glm::sign(shown_.screen / 2.0f - corner);
      for (const auto& [step, grey] : {std::pair(3.0f, 190 / 255.0f), std::pair(-3.0f, 0.0f)}) {
        const Vec2 probe = corner + step * inwards;
        if (glm::any(glm::lessThan(probe, Vec2(0))) || glm::any(glm::greaterThanEqual(probe, shown_.screen))) continue;
        EXPECT_NEAR(screen.pixel(static_cast<int>(probe.x), static_cast<int>(probe.y)).g, grey, 0.03f)
            << probe.x << ", " << probe.y;
      }
    }

    expect_on(wearer(two));
    // The guide stands 100 right of and 150 below the head of the second face that was found.
    const Ref<Object> guide = Object::find("Guide");
    ASSERT_TRUE(guide);
    const Ref<Panel> hint = guide->get<Panel>();
    const Vec2 head = hint->canvas()->to_screen(hint->position - Vec2(100, -150));
    const auto head_of = [&](const Sitter& sitter) { return shown_(sitter.eyes - Vec2(0, 0.6f * sitter.width)); };
    const bool second_hinted = glm::distance(head, head_of(two[1])) < glm::distance(head, head_of(two[0]));
    const Sitter &hinted = two[second_hinted], &other = two[!second_hinted];
    EXPECT_THAT(head, Near(head_of(hinted), 0.25f * hinted.width * shown_.scale()));

    // A double tap on a face takes the avatar there, or gives the face the next avatar if it has it already.
    for (const Sitter* tapped : {&hinted, &other}) {
      phone->double_tap(nose_of(*tapped));
      phone->frames(20);
      expect_on(*tapped);
      EXPECT_FALSE(Object::find("Guide"));
    }
  }
  EXPECT_THAT(faults, IsEmpty());
}

TEST_F(PhotoAvatar, FingersMoveTurnAndScaleItWithinLimits) {
  const Sitter sitter{{360, 760}, 380};
  ASSERT_EQ(scan({sitter}), 1);
  const Host::Point nose = nose_of(sitter), aside{nose.x + 90, nose.y};
  const Vec3 home = avatar().local_position;
  const float yaw = avatar().local_euler().y;

  phone->pinch(nose, 40, 140);
  EXPECT_EQ(avatar().local_scale.x, 160);
  phone->pinch(nose, 140, 20);
  EXPECT_EQ(avatar().local_scale.x, 80);
  for (const int moves : {0, 1}) {
    phone->bridge.answer("_bMovePotionNow", moves);
    for (int stroke = 0; stroke < 4; ++stroke) phone->drag(nose, aside);
  }
  EXPECT_NEAR(avatar().local_euler().y, yaw - 50, 0.1);
  EXPECT_NEAR(avatar().local_position.x, home.x + home.z / 500 * 150, 0.1);
}

TEST_F(PhotoAvatar, ASearchThatIsOvertakenOrLeftBehindIsDropped) {
  load(photo_of({Sitter{}}));
  phone->frames(20);
  EXPECT_EQ(scan({}), 0);

  load(write("cut.png", read(photo_of({})).substr(0, 200)));
  phone->frames(20);
  EXPECT_THAT(faults, ElementsAre(HasSubstr("AutoLoadImageFromLocal Path is error")));

  load(photo_of({Sitter{}}));
  phone->frames(17);
  new_calls();
  ASSERT_TRUE(open("Home", "_loadSceneComplete"));
  phone->stop();
  EXPECT_THAT(new_calls(), testing::Not(Contains(HasSubstr("FaceCount"))));
}

TEST_F(PhotoAvatar, APhotoThatComesWhileEveryWorkerIsBusyHoldsNoFrameUp) {
  ASSERT_EQ(scan({}), 0);
  // Four workers busy, as with an earlier photo's search; they end at the first sleep, should the main thread wait.
  std::latch release(1);
  bool released = false;
  const auto end_work = [&] {
    if (!std::exchange(released, true)) release.count_down();
  };
  int sleeps = 0;
  engine_clock().sleeper = [&](std::chrono::milliseconds) {
    ++sleeps;
    end_work();
  };
  for (int i = 0; i < QFrame::Loom::maxThreads; ++i) QFrame::Loom::RunAsync([&] { release.wait(); });
  load(photo_of({Sitter{}}));
  phone->frames(30);  // Past the start of its search.
  EXPECT_EQ(sleeps, 0);
  end_work();
  EXPECT_EQ(reported_count(), 1);
  EXPECT_EQ(sleeps, 0);
}

/// Where a pose's prop stands against the head figure below `around`, and how it is turned and sized there.
Mat4 prop_against_head(const Ref<Object>& around) {
  const Ref<Object> prop = around->descendant("prop"), head = around->descendant("PhotoFix");
  if (!prop || !head) {
    ADD_FAILURE() << "no prop or no head below " << around->name;
    return Mat4(0);
  }
  EXPECT_TRUE(prop->active_in_scene());
  return glm::inverse(head->transform.matrix()) * prop->transform.matrix();
}

void expect_prop_as(const Mat4& posed) {
  const Ref<Object> avatar = Singleton::GetInstance().mC1;
  ASSERT_TRUE(avatar);
  const Mat4 placed = prop_against_head(avatar);
  for (int column = 0; column < 4; ++column) EXPECT_THAT(Vec4(placed[column]), Near(Vec4(posed[column]), 1e-3f));

  // It shows beside the face.
  const auto on_screen = [](Vec3 point) { return Vec2(Camera::main()->world_to_screen(point)); };
  const Vec2 right = on_screen(avatar->descendant("eyes_r")->transform.position());
  const Vec2 left = on_screen(avatar->descendant("eyes_l")->transform.position());
  const Vec2 prop = on_screen(avatar->descendant("prop")->get<Renderer>()->bounds().center());
  EXPECT_LT(glm::distance(prop, (right + left) / 2.0f), 4 * glm::distance(right, left));
  EXPECT_TRUE(glm::all(glm::greaterThan(prop, Vec2(0)) && glm::lessThan(prop, Vec2(360, 640))));
}

TEST_F(PhotoAvatar, APoseShowsItsPropAtTheHeadLiveAndOnAPhotoAsInAPosedPicture) {
  const std::vector<std::filesystem::path> poses = Host::content_in("poses");
  const auto kiss = std::ranges::find(poses, "pose_kiss", &std::filesystem::path::filename);
  ASSERT_NE(kiss, poses.end());
  const Sitter sitter{{360, 700}, 240};
  // The live scene's camera is a picture, stored on its side.
  Image picture(portrait_frame);
  const cv::Mat upright = on_sensor(photograph({sitter}), 0);
  picture.rgba.assign(upright.datastart, upright.dataend);
  const Bytes jpeg = jpeg_of(stored_as(picture, 8), 8);
  options.camera = write("camera.jpg", std::string(jpeg.begin(), jpeg.end()));
  start();
  phone->bridge.answer("_orvelARInitWithFrontCamera", "0");

  ASSERT_TRUE(open("Home", "_loadSceneComplete"));
  const nlohmann::json request = {{"jsonPath", Host::content_folder() / "avatars/female.json"},
                                  {"bundlePath", *kiss},
                                  {"savePath", path("posed.png")},
                                  {"renderWidth", 64},
                                  {"renderHeight", 64}};
  phone->send("TovikaPhotoRenderComponent", "NativeRenderQuibPhoto", request.dump());
  ASSERT_TRUE(phone->wait("_orvelRenderTovikaPhotoResult"));
  const Ref<Object> renderer = Object::find("TovikaPhotoRender");
  ASSERT_TRUE(renderer);
  renderer->descendant("prop")->set_active(true);  // It is shown only while it is drawn.
  const Mat4 posed = prop_against_head(renderer);

  ASSERT_EQ(scan({sitter}), 1);
  phone->send("TovikaCharactor", "NativeSelectQuibPhotoAnim", kiss->string());
  phone->frames(30);
  expect_prop_as(posed);

  ASSERT_TRUE(open("Face Avatar", "_orvelCameraFrontNow"));
  phone->frames(60);
  expect_on(sitter);
  phone->send("TovikaCharactor", "NativeSelectQuibPhotoAnim", kiss->string());
  phone->frames(30);
  expect_prop_as(posed);
  EXPECT_THAT(faults, IsEmpty());
}

class PosedPicture : public HostTest {
 protected:
  /// The result code.
  std::string render(const nlohmann::json& changes) {
    nlohmann::json request = {{"jsonPath", Host::content_folder() / "avatars/female.json"},
                              {"bundlePath", Host::content_in("poses").at(0)},
                              {"savePath", path("sticker.png")},
                              {"renderWidth", 96},
                              {"renderHeight", 128}};
    if (!changes.is_null()) request.update(changes);
    phone->send("TovikaPhotoRenderComponent", "NativeRenderQuibPhoto", changes.is_null() ? "" : request.dump());
    const std::optional<Host::Call> result = phone->wait("_orvelRenderTovikaPhotoResult");
    return result ? result->text(0) : "no answer";
  }

  void SetUp() override { ASSERT_TRUE(open("Home", "_loadSceneComplete")); }
};

TEST_F(PosedPicture, IsFramedOnATransparentGroundAndDiffersForEachPose) {
  std::set<Bytes> pictures;
  for (const auto& pose : Host::content_in("poses")) {
    SCOPED_TRACE(pose);
    ASSERT_EQ(render({{"bundlePath", pose}}), "0");
    const Image picture = decode_image(read_file(path("sticker.png")));
    ASSERT_EQ(picture.size, (Size{96, 128}));
    EXPECT_EQ(picture.pixel(48, 64).a, 1);
    for (int y = 0; y < 128; ++y) ASSERT_EQ(picture.pixel(0, y).a + picture.pixel(95, y).a, 0);
    EXPECT_TRUE(pictures.insert(picture.rgba).second);
  }
}

TEST_F(PosedPicture, IsNotShiftedByAPlacementOnAPhoto) {
  ASSERT_EQ(render(nlohmann::json::object()), "0");
  const Bytes expected = read_file(path("sticker.png"));
  ASSERT_EQ(render({{"savePath", path("sticker.png/a.png")}}), "103");  // This leaves the avatar active.
  Singleton::GetInstance().bNotRenderPetrula = true;
  Singleton::GetInstance().updateRenderFinish(true);
  ASSERT_EQ(render(nlohmann::json::object()), "0");
  EXPECT_TRUE(read_file(path("sticker.png")) == expected);
}

TEST_F(PosedPicture, AnswersEachFailureWithItsCodeAndGoesOn) {
  const std::string junk = write("junk", "{ neither");
  const std::pair<nlohmann::json, const char*> cases[] = {
      {{{"jsonPath", junk}}, "101"},
      {{{"bundlePath", junk}}, "102"},
      {{{"savePath", junk + "/a.png"}}, "103"},
      {{{"renderWidth", 4097}}, "103"},
      {nullptr, "104"},
      {nlohmann::json::object(), "0"},
  };
  for (const auto& [changes, code] : cases) EXPECT_EQ(render(changes), code) << changes;
}

}  // namespace
}  // namespace Zandory
