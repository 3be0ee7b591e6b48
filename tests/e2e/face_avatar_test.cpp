/*
 * Plays drawn faces to the app as its camera and checks on the rendered screen that the avatars
 * sit on them. watch() writes the clip and opens the scene, go_to() runs to the middle of a shot,
 * and expect_on() compares the avatar's eyes and the coloured pixels with where the sitter must
 * appear. All positions pass through on_screen(), which depends on `front`, so that flag has to
 * agree with the camera in use. The avatars themselves are found through the shared Singleton.
 */
#include "avatar/character.h"
#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/render/skinned_renderer.h"
#include "support/host_test.h"
#include "support/near.h"
#include "support/portrait.h"
#include "tracking/singleton.h"

namespace Zandory {
namespace {

using testing::Contains;

// In the phone's frames, of which 60 make a second; the clip has 30 a second.
constexpr int half_a_second = 30;

/// The screen is half as large as the camera's frames, which are grey: whatever has colour is an avatar.
class FaceAvatar : public HostTest {
 protected:
  /// Opens the scene on a camera that shows each of `shots` for a second.
  void watch(const std::vector<std::vector<Sitter>>& shots) {
    std::vector<cv::Mat> frames;
    for (const auto& shot : shots) frames.insert(frames.end(), 30, photograph(shot));
    options.camera = path("camera.y4m");
    write_clip(options.camera, frames);
    start();
    phone->bridge.answer("_orvelARInitWithFrontCamera", front ? "1" : "0");
    ASSERT_TRUE(open("Face Avatar", "_orvelCameraFrontNow"));
    // go_to() counts from this frame, since opening the scene takes a varying time.
    camera_started_ = phone->bridge.frame;
  }

  /// Runs on until that shot has been seen for half a second.
  void go_to(int shot) {
    // With the camera started at frame 100, shot 1 is due at 100 + 60 + 30 = 190; from frame 130
    // that is 60 more. Shots have to be visited in rising order, as time can't go back.
    phone->frames(static_cast<int>(camera_started_ + 60L * shot + half_a_second - phone->bridge.frame));
  }

  // The front camera is shown mirrored across its 720 pixels. The point (250, 900) lands at (235,
  // 450) with it and at (125, 450) with the rear one.
  Vec2 on_screen(Vec2 point) const { return Vec2(front ? 720 - point.x : point.x, point.y) / 2.0f; }

  void double_tap(const Sitter& sitter) {
    const Vec2 nose = on_screen(sitter.eyes - Vec2(0, sitter.width / 4));
    phone->double_tap({nose.x, nose.y});
  }

  /// The avatar's own right and left eye on the screen.
  static std::pair<Vec2, Vec2> eyes_of(const Ref<Object>& avatar) {
    const auto at = [&](const char* name) {
      return Vec2(Camera::main()->world_to_screen(avatar->descendant(name)->transform.position()));
    };
    return {at("eyes_r"), at("eyes_l")};
  }

  static bool has_colour(const Image& screen, Vec2 point) {
    const Color pixel = screen.pixel(static_cast<int>(point.x), static_cast<int>(point.y));
    // Grey has equal red and blue. The margin, about 5 steps of 255, allows for rounding.
    return std::abs(pixel.r - pixel.b) > 0.02f;
  }

  void expect_on(const Ref<Object>& avatar, const Sitter& sitter) const {
    ASSERT_TRUE(avatar);
    const auto [right, left] = eyes_of(avatar);
    // The eyes of a cartoon are in the middle of its face.
    const Quat roll = angle_axis(sitter.roll, {0, 0, 1});
    // `part` is measured in head widths from the point between the eyes and turns with the head:
    // for an upright head 160 wide, (0, -0.25) lies 40 below the eyes.
    const auto part_of_face = [&](Vec2 part) {
      return on_screen(sitter.eyes + Vec2(roll * Vec3(part * sitter.width, 0)));
    };
    EXPECT_THAT((right + left) / 2.0f, Near(part_of_face({0, -0.25}), 0.15f * sitter.width / 2));
    // Mirroring turns a tilt the other way, so a roll of 25 shows as -25 with the front camera.
    EXPECT_NEAR(glm::degrees(std::atan2(left.y - right.y, left.x - right.x)), front ? -sitter.roll : sitter.roll, 5);
    // A head 300 wide takes 150 on the screen, where the eyes have to be 51 to 69 apart.
    EXPECT_NEAR(glm::distance(left, right) / (sitter.width / 2), 0.4, 0.06);

    const Image screen = display().read();
    for (const Vec2& part : {Vec2(0, -0.25), Vec2(-0.38, -0.45), Vec2(0.38, -0.45), Vec2(0, -0.68)}) {
      EXPECT_TRUE(has_colour(screen, part_of_face(part))) << "uncovered at " << testing::PrintToString(part);
    }
  }

  /// The mean difference between the screen, where it is grey, and how that shot ought to show.
  float background_error(const std::vector<Sitter>& shot) const {
    const cv::Mat frame = photograph(shot);
    const Image screen = display().read();
    float error = 0, count = 0;
    for (int y = 4; y < frame.rows; y += 8) {
      for (int x = 4; x < frame.cols; x += 8) {
        // Rows of the photograph count from the top, points on the screen from the bottom.
        const Vec2 point = on_screen(Vec2(x, frame.rows - y));
        if (has_colour(screen, point)) continue;
        error += std::abs(screen.pixel(point.x, point.y).g - static_cast<float>(frame.at<uchar>(y, x)) / 255);
        ++count;
      }
    }
    // If no grey were left, 0 / 0 would give NaN, which fails the caller's comparison too.
    return error / count;
  }

  static Singleton& state() { return Singleton::GetInstance(); }

  bool front = true;

 private:
  long camera_started_ = 0;
};

class EitherCamera : public FaceAvatar, public testing::WithParamInterface<bool> {
 protected:
  // Set before the test body runs, because watch() tells the app which camera to use.
  EitherCamera() { front = GetParam(); }
};

INSTANTIATE_TEST_SUITE_P(FaceAvatar, EitherCamera, testing::Bool(),
                         [](const auto& info) { return info.param ? "Front" : "Rear"; });

TEST_P(EitherCamera, TheAvatarCoversTheFaceAsTheBackgroundShowsIt) {
  const std::vector<std::vector<Sitter>> shots{{{{250, 900}, 160, 25}}, {{{440, 560}, 300, -25}}};
  ASSERT_NO_FATAL_FAILURE(watch(shots));
  for (int shot = 0; shot < std::ssize(shots); ++shot) {
    SCOPED_TRACE(shot);
    go_to(shot);
    expect_on(state().mC1, shots[shot][0]);
    EXPECT_LT(background_error(shots[shot]), 0.02f);
  }
  EXPECT_THAT(faults, IsEmpty());
}

TEST_P(EitherCamera, FacesThatComeWearAnAvatarEachAndADoubleTapCyclesIt) {
  const Sitter first{{200, 1000}, 150}, second{{500, 400}, 150};
  ASSERT_NO_FATAL_FAILURE(watch({{first}, {first, second}, {first, second}, {first}}));
  // Seeing the first sitter alone settles who wears which avatar before the second arrives.
  go_to(0);
  go_to(1);
  expect_on(state().mC1, first);
  expect_on(state().mC2, second);

  new_calls();
  const Ref<Object> kept = state().mC1;
  double_tap(second);
  go_to(2);
  EXPECT_THAT(new_calls(), Contains("_getAvatarJsonPathWithIndex(2)"));
  // The tap on the second face must not rebuild the first one's avatar.
  EXPECT_TRUE(kept);
  expect_on(state().mC2, second);

  go_to(3);
  expect_on(state().mC1, first);
  // The avatar of a face that has left is moved away, not destroyed.
  EXPECT_EQ(state().mC2->transform.local_position, Characters::out_of_sight);
}

// A mouth opened wide parts the lips by a sixth to a fifth of the width of the head, a cartoon's as much as a person's.
TEST_F(FaceAvatar, AMouthOpenedWideOpensTheAvatarsAsWide) {
  const Sitter shut{.eyes = {360, 700}, .width = 240},
      open_wide{.eyes = {360, 700}, .width = 240, .pull = Pull::jaw_open};
  ASSERT_NO_FATAL_FAILURE(watch({{shut}, {open_wide}}));
  const auto jaw = [&] {
    const Ref<SkinnedRenderer> head = state().mC1->descendant("head_mesh")->get<SkinnedRenderer>();
    return head->weight(*head->mesh()->find_shape("jaw_open"));
  };
  // The drawn face's closed lips read as barely parted.
  go_to(0);
  EXPECT_LT(jaw(), 30);
  go_to(1);
  EXPECT_GT(jaw(), 50);

  const Mesh& head = *state().mC1->descendant("head_mesh")->get<SkinnedRenderer>()->mesh();
  const MeshData& mesh = head.data;
  const int jaw_open = *head.find_shape("jaw_open");

  // The outermost vertices on either side give the width of the head.
  const auto [left, right] = std::ranges::minmax(mesh.vertices, {}, [](const Vertex& v) { return v.position.x; });
  float raised = 0, dropped = 0;
  for (const BlendShape::Offset& offset : mesh.shapes[jaw_open].offsets) {
    raised = std::max(raised, offset.by.position.y);
    dropped = std::max(dropped, -offset.by.position.y);
  }
  // The furthest rise and the furthest drop add up to the opening: 0.05 and 0.35 on a head 2 wide
  // make 0.2, above the limit of 0.17.
  const float parted = (raised + dropped) / (right.position.x - left.position.x);
  EXPECT_GT(parted, 0.17f);
  EXPECT_THAT(faults, IsEmpty());
}

TEST_F(FaceAvatar, GoesOnAfterASwitchOfCameraAndOnASecondVisit) {
  const Sitter sitter{{240, 800}, 200, 12};
  ASSERT_NO_FATAL_FAILURE(watch({{sitter}}));
  go_to(0);

  phone->send("RenderToModel", "ChangeCameraFront", "1");
  // Changes only what the test expects; the message above is what switches the app's camera.
  front = false;
  EXPECT_THAT(new_calls(), Contains("_orvelCameraFrontNow(0)"));
  phone->frames(half_a_second);
  expect_on(state().mC1, sitter);

  ASSERT_TRUE(open("Home", "_loadSceneComplete"));
  ASSERT_TRUE(open("Face Avatar", "_orvelCameraFrontNow"));
  front = true;
  phone->frames(half_a_second);
  expect_on(state().mC1, sitter);
  EXPECT_THAT(faults, IsEmpty());
}

TEST_F(FaceAvatar, IsLiveAfterThePhotoSceneEvenIfTheAvatarsAreBuiltBeforeTheCameraStarts) {
  const Sitter sitter{{240, 800}, 200, 12};
  options.camera = path("camera.y4m");
  write_clip(options.camera, {photograph({sitter})});
  ASSERT_TRUE(open("Photo Avatar"));
  ASSERT_TRUE(open("Home", "_loadSceneComplete"));
  new_calls();

  phone->send("Home", "LoadScene", "Face Avatar");
  // Twelve long steps, 2.4 seconds in all, let far more time pass per frame than usual while the
  // scene loads.
  for (int frame = 0; frame < 12; ++frame) phone->frame(0.2);
  phone->frames(half_a_second);
  expect_on(state().mC1, sitter);
  EXPECT_TRUE(state().mC2);
  // A call meant for the photo scene would show that its state had carried over into the live one.
  EXPECT_THAT(new_calls(), testing::Not(Contains(HasSubstr("_orvelTovikaPhoto"))));
}

TEST_F(FaceAvatar, RunsOnWithACameraThatCannotBeRead) {
  options.camera = write("camera.mp4", "not a video");
  ASSERT_TRUE(open("Face Avatar"));
  // The scene has to keep running without a picture, with the reason in the log and the file named
  // among the faults.
  phone->frames(10);
  EXPECT_TRUE(logged("No camera detected!"));
  EXPECT_THAT(faults, Contains(HasSubstr("camera.mp4")));
}

}  // namespace
}  // namespace Zandory
