/*
 * Drives the tracker through its C interface with composed photographs and checks the poses,
 * identifiers and expressions that come back. A frame is drawn upright, turned as the sensor lies
 * and handed to SetImage, but it is tracked only when the render event is raised; info() then
 * reads the results by name. The tracker's state outlives a test, so the fixture loads the model
 * once and puts the mode, the limit on faces and the pictures back before each one. Time is
 * counted in frames rather than by a clock.
 */
#include <gmock/gmock.h>
#include <zandory/faceplugin.h>

#include <numeric>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include "phone/graphics.h"
#include "platform/render/texture.h"
#include "support/near.h"
#include "support/portrait.h"

namespace Zandory {
namespace {

using testing::Each;
using testing::ElementsAre;

// In frames, at the 30 a second by which the moving face below is timed.
constexpr int half_a_second = 15;

// A refused read fails the test without ending it, so callers still get an array, zeroed to begin
// with.
template <size_t count>
std::array<float, count> info(const char* name, int face = 0) {
  std::array<float, count> values{};
  EXPECT_TRUE(trk_GetFaceInfo(face, values.data(), count, name)) << name;
  return values;
}

// The results list x, y, z, w, while the quaternion's constructor takes w first.
Quat rotation() {
  const auto [x, y, z, w] = info<4>("rotation");
  return {w, x, y, z};
}

/// Degrees towards the picture's right.
float yaw() {
  // The head looks along its own -z. Unturned, that gives atan2(0, 1), which is 0 degrees.
  const Vec3 ahead = rotation() * Vec3(0, 0, -1);
  return glm::degrees(std::atan2(ahead.x, -ahead.z));
}

// The angle at which the head's own x axis lies in the picture, 0 when the head is upright.
float roll() {
  const Vec3 across = rotation() * Vec3(1, 0, 0);
  return glm::degrees(std::atan2(across.y, across.x));
}

/// Where the results put the point between the eyes in the upright frame.
Vec2 eyes(int face = 0) {
  // The point is fixed in the head's space, so it is rotated and moved before the division by
  // depth. The focal length brings it to pixels and (360, 640) is the middle of the frame. An
  // unturned head at (0, -60, 1083) puts the point at (0, 0, 1000), which lands exactly on that
  // middle. Here y counts up from the bottom edge, as it does for a Sitter.
  const auto [x, y, z] = info<3>("translation", face);
  const auto [qx, qy, qz, qw] = info<4>("rotation", face);
  const Vec3 point = Vec3(x, y, z) + Quat(qw, qx, qy, qz) * Vec3(0, 60, -83);
  return Vec2(360, 640) + Vec2(point) / point.z * info<1>("focal_length", face)[0];
}

// In the order of the face indices, so that a test can see both who is tracked and in which place.
std::vector<int> identifiers() {
  std::vector<int> all(trk_IsTracking());
  for (int face = 0; face < trk_IsTracking(); ++face) all[face] = trk_GetFaceIdentifier(face);
  return all;
}

class Tracker : public testing::Test {
 protected:
  // Setting up again is skipped once a model is loaded. The rest is done every time, since a test
  // may have changed the limit on faces or left faces tracked.
  Tracker() {
    if (!trk_IsSetUp()) {
      const Bytes model = tracker_model();
      trk_Setup(model.data(), static_cast<int>(model.size()));
    }
    trk_SetRuningMode(TRK_MODE_TRACK_FACE);
    trk_SetMaxFaces(4);
    ClearImages();
  }

  // The picture is turned once and the same pixels are handed over each time; a test that wants
  // fresh ones calls this once a frame.
  void show(const cv::Mat& frame, int times = 1) const {
    const cv::Mat sensor = on_sensor(frame, turns);
    for (int i = 0; i < times; ++i) hand_over(sensor);
  }

  // SetImage only leaves the picture waiting; the event does the tracking. A failed assertion
  // returns from this function alone, so the event is then not raised but the test goes on.
  void hand_over(const cv::Mat& sensor) const {
    ASSERT_TRUE(SetImage(sensor.data, 0, 0, sensor.cols, sensor.rows));
    trk_GetRenderEventFunc()(TRK_EVENT_FRAME);
  }

  // How the sensor lies, 0 to 3, as on_sensor takes it. The results must be upright whatever it
  // is, and report it as rotation_mode.
  int turns = 1;
};

/// Whether one of the faces tracked has its eyes where `sitter` has.
bool is_tracked(const Sitter& sitter) {
  // Looks through all the faces, as the index of a newly found one depends on what else is
  // tracked. The tolerance grows with the face: 0.15 of a width of 95 is about 14 pixels.
  for (int face = 0; face < trk_IsTracking(); ++face) {
    if (glm::distance(eyes(face), sitter.eyes) < 0.15f * sitter.width) return true;
  }
  return false;
}

TEST_F(Tracker, GivesTheUprightPoseHoweverTheSensorLies) {
  const Sitter sitters[] = {{{360, 700}, 240, 0}, {{220, 950}, 180, 25}, {{480, 400}, 320, -25}, {{500, 900}, 110, 10}};
  // The loop counts with the fixture's own member, so show() turns each picture to match.
  for (turns = 0; turns < 4; ++turns) {
    SCOPED_TRACE(turns);
    const Sitter& sitter = sitters[turns];
    ClearImages();
    show(photograph({sitter}), half_a_second);

    ASSERT_EQ(trk_IsTracking(), 1);
    EXPECT_EQ(info<1>("rotation_mode")[0], turns);
    EXPECT_THAT(eyes(), Near(sitter.eyes, 0.04f * sitter.width));
    EXPECT_NEAR(roll(), sitter.roll, 3);
    // Pixels times depth over focal length, with the depth taken at the eyes, 83 in front of the
    // head's origin. A face 240 pixels wide has to be placed about 843 away to come out at 158, so
    // this checks the distance, which the position of the eyes alone would not.
    const float width_in_millimetres = sitter.width * (info<3>("translation")[2] - 83) / 1280;
    EXPECT_NEAR(width_in_millimetres, 158, 12);
  }
}

TEST_F(Tracker, KeepsUpWithAMovingFaceAndGivesTheSameResultsAgain) {
  std::vector<Vec2> runs[2];
  for (std::vector<Vec2>& run : runs) {
    ClearImages();
    for (int frame = 0; frame < 40; ++frame) {
      // At its fastest the face moves 180 * 6 / 30 = 36 pixels and leans by 25 * 5 / 30, about 4
      // degrees, from one frame to the next, while its width grows from 240 to 344.
      const float time = static_cast<float>(frame) / 30;
      const Sitter sitter{{360 + 180 * std::sin(6 * time), 700}, 240 + 80 * time, 25 * std::sin(5 * time)};
      show(photograph({sitter}));
      // The first three frames are left for finding the face and are neither checked nor recorded.
      if (frame < 3) continue;
      ASSERT_EQ(trk_IsTracking(), 1);
      EXPECT_THAT(eyes(), Near(sitter.eyes, 0.05f * sitter.width)) << frame;
      EXPECT_NEAR(roll(), sitter.roll, 4) << frame;
      run.push_back(eyes());
    }
  }
  // Compared exactly: the results may depend only on the frames since ClearImages, not on timing
  // or on anything left from the run before.
  EXPECT_EQ(runs[0], runs[1]);
}

TEST_F(Tracker, HoldsStillThroughSensorNoise) {
  show(photograph({{}}), half_a_second);
  const Quat rest = rotation();
  constexpr int frames = 45;
  float squares = 0;
  for (int frame = 0; frame < frames; ++frame) {
    show(photograph({{}}, 6));
    // For a small turn, the difference of two unit quaternions is half the angle in radians long,
    // hence the doubling: 0.3 degrees is a difference of about 0.0026. The sign must hold from
    // frame to frame too, as q and -q are the same pose but would count here as 4 radians.
    squares += std::pow(glm::degrees(2 * glm::length(rotation() - rest)), 2.0f);
  }
  EXPECT_LT(std::sqrt(squares / frames), 0.3f);
}

TEST_F(Tracker, PicksFacesUpWithinHalfASecondAndKeepsTheirOrder) {
  const Sitter all[] = {
      {{540, 250}, 100}, {{180, 1080}, 130}, {{540, 1080}, 110}, {{180, 250}, 130}, {{360, 660}, 130}};
  std::vector<Sitter> present;
  for (const Sitter& sitter : all) {
    present.push_back(sitter);
    show(photograph(present), half_a_second);
    // The fifth sitter goes over the fixture's limit of four and must push none of the others out.
    ASSERT_EQ(trk_IsTracking(), std::min<int>(present.size(), 4));
    for (int face = 0; face < trk_IsTracking(); ++face) EXPECT_THAT(eyes(face), Near(all[face].eyes, 8));
  }

  // The second face leaves, so those behind it move up an index but keep their identifiers. The
  // fifth sitter is taken away as well, or it could fill the free place.
  const std::vector<int> before = identifiers();
  show(photograph({all[0], all[2], all[3]}), 5);
  EXPECT_THAT(identifiers(), ElementsAre(before[0], before[2], before[3]));
  show(photograph({}, 10), 5);
  EXPECT_EQ(trk_IsTracking(), 0);
}

TEST_F(Tracker, FindsAFaceWithinHalfASecondInViewWhereverTheSearchHasGotTo) {
  // One face stays throughout. A small one is uncovered from the nose down, so that only that much of it changes, and
  // another slides in at the edge and stays there.
  const Sitter stays{{360, 420}, 220};
  const Sitter small{{170, 1060}, 95, -10, false, Person::officer};
  const Sitter at_the_edge{{635, 860}, 150, 12};
  // Hides the small face from a quarter of its width below the eyes to a full width below. The
  // sitter's y counts from the bottom and OpenCV's rows from the top, hence the subtraction. A
  // cv::Mat passed by value shares its pixels, so this draws into the picture it is given.
  const auto covered = [&](cv::Mat frame) {
    const cv::Point eyes(static_cast<int>(small.eyes.x), portrait_frame.height - static_cast<int>(small.eyes.y));
    const int width = static_cast<int>(small.width);
    cv::rectangle(frame, {eyes.x - width, eyes.y + width / 4}, {eyes.x + width, eyes.y + width}, 120, cv::FILLED);
    return frame;
  };
  // Made once and cycled through, as the rounds below hand over 15 * 53 = 795 frames.
  std::vector<cv::Mat> alone, with_both, sliding_in;
  for (int still = 0; still < 3; ++still) {
    alone.push_back(on_sensor(covered(photograph({stays, small}, 3)), turns));
    with_both.push_back(on_sensor(photograph({stays, small, at_the_edge}, 3), turns));
  }
  constexpr float on_the_way[] = {780, 740, 700, 665};
  for (const float x : on_the_way) {
    Sitter coming = at_the_edge;
    coming.eyes.x = x;
    sliding_in.push_back(on_sensor(covered(photograph({stays, small, coming}, 3)), turns));
  }
  for (int frame = 0; frame < half_a_second; ++frame) hand_over(alone[frame % alone.size()]);
  ASSERT_EQ(trk_IsTracking(), 1);
  const int first = trk_GetFaceIdentifier(0);

  // They come back after a prime number of frames, so that each time they come at another place in the search's
  // round, until every place in a round of up to half a second has been taken.
  constexpr int in_view = half_a_second + 1, away = 33;
  // No round of 2 to 15 frames shares a factor with 53, so the starts fall on each of its places
  // in turn. In a round of 15 each start is 53 % 15 = 8 places on: 0, 8, 1, 9 and so forth.
  // Changing any of the three lengths means finding another prime.
  static_assert(std::size(on_the_way) + in_view + away == 53);
  int frame = 0;
  for (int time = 0; time < half_a_second; ++time) {
    SCOPED_TRACE(testing::Message() << "time " << time);
    for (const cv::Mat& sensor : sliding_in) hand_over(sensor);
    std::optional<int> small_found, edge_found;
    for (int shown = 1; shown <= in_view; ++shown) {
      // Counting begins once both faces are in their final places; the frames of sliding in are
      // not held against the tracker.
      hand_over(with_both[++frame % with_both.size()]);
      if (!small_found && is_tracked(small)) small_found = shown;
      if (!edge_found && is_tracked(at_the_edge)) edge_found = shown;
      ASSERT_EQ(trk_GetFaceIdentifier(0), first) << "the face in view all along was lost";
    }
    // A face not seen in the 16 frames counts as 17, which fails the limit of 15.
    EXPECT_LE(small_found.value_or(in_view + 1), half_a_second) << "the small face";
    EXPECT_LE(edge_found.value_or(in_view + 1), half_a_second) << "the face at the edge";
    // Both have to be lost again before the next round, or it would measure keeping a face instead
    // of finding one.
    for (int shown = 0; shown < away; ++shown) hand_over(alone[++frame % alone.size()]);
    ASSERT_EQ(trk_IsTracking(), 1);
    ASSERT_EQ(trk_GetFaceIdentifier(0), first);
  }
}

TEST_F(Tracker, FindsAFaceSetAsideByTheMostAgainWhenThereIsRoom) {
  const std::vector<Sitter> both{{{250, 400}, 200}, {{470, 950}, 200, 0, false, Person::officer}};
  const cv::Mat still = photograph(both);
  show(still, half_a_second);
  ASSERT_EQ(trk_IsTracking(), 2);
  trk_SetMaxFaces(1);
  // Nothing in the picture changes from here on, so a search that looked only where the picture
  // changes would not find the second face again.
  show(still, 2 * half_a_second);
  ASSERT_EQ(trk_IsTracking(), 1);
  trk_SetMaxFaces(4);
  show(still, half_a_second);
  EXPECT_EQ(trk_IsTracking(), 2) << "the picture is the same, but the face is no longer known";
}

TEST_F(Tracker, SeesABlinkAndASmileWhateverTheFirstFramesShow) {
  const cv::Mat open = photograph({{}}), shut = photograph({{.eyes_shut = true}});
  for (int round = 0; round < 2; ++round) {
    show(shut, 4);
    // In the first round the eyes have only been seen shut, so no blink is asked for. By the
    // second they have been seen open for 30 frames, and no ClearImages comes between to forget
    // that.
    if (round > 0) {
      EXPECT_GT(std::min(info<56>("expression")[TRK_blink_l], info<56>("expression")[TRK_blink_r]), 0.8f);
    }
    show(open, 30);
    const auto expression = info<56>("expression_with_tongue");
    EXPECT_LT(expression[TRK_blink_l] + expression[TRK_blink_r] + expression[TRK_wide_l], 0.2f);
    EXPECT_GT(std::min(expression[TRK_smile_l], expression[TRK_smile_r]), 0.7f) << "a held smile is not the neutral";
    EXPECT_LT(expression[TRK_pucker] + expression[TRK_frown_l] + expression[TRK_brow_up_l], 0.1f);
    EXPECT_THAT(std::vector(expression.begin() + TRK_tongue_out, expression.end()), Each(0));
  }
}

TEST_F(Tracker, ReadsTheExpressionsOfTwoPeople) {
  struct Case {
    Person person;
    Pull pull;
    // The first must rise 0.3 above their rest and fall back under 0.3 afterwards; the others must
    // stay under 0.3 while the face is pulled. A case with nothing to show, such as eyes_down,
    // only checks that the look is not taken for a blink.
    std::vector<int> shown, kept_low;
  };
  // The astronaut smiles broadly at rest.
  const Case cases[] = {
      {Person::astronaut, Pull::blink, {TRK_blink_l, TRK_blink_r}, {TRK_jaw_open, TRK_pucker, TRK_brow_up_l}},
      {Person::astronaut, Pull::jaw_open, {TRK_jaw_open}, {TRK_blink_l, TRK_pucker, TRK_brow_up_l}},
      {Person::astronaut, Pull::brows_up, {TRK_brow_up_l, TRK_brow_up_r}, {TRK_jaw_open, TRK_blink_l, TRK_pucker}},
      {Person::astronaut, Pull::wink, {TRK_blink_l}, {TRK_blink_r, TRK_jaw_open}},
      {Person::astronaut, Pull::eyes_down, {}, {TRK_blink_l, TRK_blink_r}},
      {Person::officer, Pull::blink, {TRK_blink_l, TRK_blink_r}, {TRK_jaw_open, TRK_pucker, TRK_brow_up_l}},
      {Person::officer, Pull::jaw_open, {TRK_jaw_open}, {TRK_blink_l, TRK_pucker, TRK_smile_l, TRK_brow_up_l}},
      {Person::officer, Pull::pucker, {TRK_pucker}, {TRK_jaw_open, TRK_smile_l, TRK_smile_r, TRK_blink_l}},
      {Person::officer, Pull::smile, {TRK_smile_l, TRK_smile_r}, {TRK_jaw_open, TRK_pucker, TRK_blink_l}},
      {Person::officer, Pull::brows_up, {TRK_brow_up_l, TRK_brow_up_r}, {TRK_jaw_open, TRK_blink_l, TRK_pucker}},
      {Person::officer, Pull::eyes_down, {}, {TRK_blink_l, TRK_blink_r}},
  };
  std::optional<Person> seen;
  for (const Case& pulled : cases) {
    SCOPED_TRACE(testing::Message() << "person " << static_cast<int>(pulled.person) << ", pull "
                                    << static_cast<int>(pulled.pull));
    const Sitter sitter{.eyes = {330, 680}, .width = 250, .roll = 8, .person = pulled.person};
    // The cases are grouped by person, so the long look at the resting face is needed only when
    // the person changes. Clearing keeps one face's rest from being used for the other.
    if (seen != pulled.person) {
      ClearImages();
      show(photograph({sitter}, 2), 60);
      seen = pulled.person;
    }
    // Read anew for each case, as a resting unit need not be at zero: one that rests at 0.1 must
    // pass 0.4.
    const auto rest = info<56>("expression_with_tongue");
    Sitter pulling = sitter;
    pulling.pull = pulled.pull;
    for (int frame = 0; frame < 8; ++frame) show(photograph({pulling}, 2));
    const auto expression = info<56>("expression_with_tongue");
    for (const int unit : pulled.shown) EXPECT_GT(expression[unit], rest[unit] + 0.3f) << unit;
    for (const int unit : pulled.kept_low) EXPECT_LT(expression[unit], 0.3f) << unit;

    for (int frame = 0; frame < 30; ++frame) show(photograph({sitter}, 2));
    for (const int unit : pulled.shown) EXPECT_LT(info<56>("expression_with_tongue")[unit], 0.3f) << "after " << unit;
  }
}

TEST_F(Tracker, ReadsAHeldExpressionSteadilyThroughSensorNoise) {
  // The noise moves the landmarks of a still face from frame to frame, by as much as a pout moves the mouth's.
  const Sitter sitter{.eyes = {330, 680}, .width = 250, .person = Person::officer};
  Sitter pouting = sitter;
  pouting.pull = Pull::pucker;
  show(photograph({sitter}, 2), 2 * half_a_second);
  show(photograph({pouting}, 2), 3);
  std::vector<float> readings;
  for (int frame = 0; frame < 2 * half_a_second; ++frame) {
    show(photograph({pouting}, 2));
    readings.push_back(info<56>("expression_with_tongue")[TRK_pucker]);
  }
  EXPECT_GT(std::accumulate(readings.begin(), readings.end(), 0.0f) / static_cast<float>(readings.size()), 0.3f);
  // Or the avatar's pout flickers on a still face.
  float squares = 0;
  // Measures the steps between neighbouring readings, not their spread, so a slow drift hardly
  // counts: an even rise from 0 to 1 over the 30 readings makes steps of only 0.034.
  for (size_t frame = 1; frame < readings.size(); ++frame)
    squares += std::pow(readings[frame] - readings[frame - 1], 2.0f);
  EXPECT_LT(std::sqrt(squares / static_cast<float>(readings.size() - 1)), 0.1f) << testing::PrintToString(readings);
}

TEST_F(Tracker, ReadsAMouthThatTalksAsOpenThoughItIsSeldomShut) {
  const Sitter shut{.eyes = {330, 680}, .width = 250, .person = Person::officer};
  Sitter talking = shut;
  talking.pull = Pull::talk;
  const cv::Mat closed = photograph({shut}, 2), open = photograph({talking}, 2);
  const auto jaw = [] { return info<56>("expression_with_tongue")[TRK_jaw_open]; };
  show(closed, 3);
  // Words for a quarter of a minute, the lips meeting only for an m or a b now and then.
  for (int word = 0; word < 10; ++word) {
    // Open for 45 frames and shut for 2: a rest taken from the commonest pose would settle on the
    // open mouth, and the jaw would then read as shut.
    show(open, 3 * half_a_second);
    EXPECT_GT(jaw(), 0.3f) << "word " << word;
    show(closed, 2);
  }
  show(closed, 3);
  EXPECT_LT(jaw(), 0.1f);
}

TEST_F(Tracker, TurnsWithAHeadThatWearsSpectacles) {
  const Sitter sitter{.eyes = {360, 680}, .width = 250, .person = Person::officer};
  Sitter turned = sitter;
  turned.pull = Pull::turn_right;
  for (const bool mirrored : {false, true}) {
    SCOPED_TRACE(mirrored);
    const auto frame = [&](const Sitter& who) {
      cv::Mat picture = photograph({who}, 2);
      if (mirrored) cv::flip(picture, picture, 1);
      return picture;
    };
    ClearImages();
    show(frame(sitter), 30);
    const float rest = yaw();
    show(frame(turned), 15);
    ASSERT_EQ(trk_IsTracking(), 1);
    // Flipping the picture turns the head the other way, so the sign is swapped to keep the
    // expected turn positive. Only the change from rest counts, as the resting yaw need not be 0.
    const float towards_the_right = mirrored ? rest - yaw() : yaw() - rest;
    // The picture moves only its landmarks' triangles, so the turn shows less than a head's would.
    EXPECT_GT(towards_the_right, 4);
    EXPECT_LT(towards_the_right, 25);
    const auto expression = info<56>("expression_with_tongue");
    EXPECT_LT(std::max(expression[TRK_blink_l], expression[TRK_blink_r]), 0.3f);
  }
}

TEST_F(Tracker, KeepsTheHeadStillWhileTheJawDrops) {
  const Sitter sitter{.eyes = {360, 680}, .width = 250};
  Sitter open = sitter;
  open.pull = Pull::jaw_open;
  show(photograph({sitter}, 2), 30);
  const Quat rest = rotation();
  show(photograph({open}, 2), 15);
  // The predictor draws the outline of the cheeks down with the jaw, which must not nod the head.
  EXPECT_LT(glm::degrees(glm::angle(rotation() * glm::inverse(rest))), 1.0f);
}

TEST_F(Tracker, APauseOrAClearBeforeTheEventLeavesTheResultsAlone) {
  const Sitter here{.eyes = {300, 700}}, there{.eyes = {420, 640}};
  show(photograph({here}), half_a_second);
  // Hides the fixture's function of the same name and leaves the event out, so that a pause or a
  // clear can come between the picture and its tracking.
  const auto hand_over = [&](const Sitter& sitter) {
    const cv::Mat sensor = on_sensor(photograph({sitter}), turns);
    ASSERT_TRUE(SetImage(sensor.data, 0, 0, sensor.cols, sensor.rows));
  };

  hand_over(there);
  SetPauseRender(1);
  trk_GetRenderEventFunc()(TRK_EVENT_FRAME);
  EXPECT_THAT(eyes(), Near(here.eyes, 12)) << "paused";
  SetPauseRender(0);
  show(photograph({there}), 3);
  EXPECT_THAT(eyes(), Near(there.eyes, 12));

  // The waiting picture must be dropped with the results, and an event that finds none is not an
  // error.
  hand_over(here);
  ClearImages();
  trk_GetRenderEventFunc()(TRK_EVENT_FRAME);
  EXPECT_EQ(trk_IsTracking(), 0);
  EXPECT_EQ(trk_GetSystemError(), TRK_OK);
}

TEST_F(Tracker, RefusesBadInputAndGoesOn) {
  const Bytes model = tracker_model();
  // The fixture has already loaded a good model. These failures must leave it in use, as the face
  // tracked further down shows.
  EXPECT_FALSE(trk_Setup(model.data(), 100'000));
  EXPECT_EQ(trk_GetSystemError(), TRK_ERROR_MODEL);
  EXPECT_FALSE(trk_Setup("not a model", 11));
  EXPECT_FALSE(SetImage(nullptr, 0, 0, 1280, 720));
  EXPECT_FALSE(SetImage(model.data(), 0, 0, 1280, -720));

  for (const cv::Size size : {cv::Size(16, 16), cv::Size(2000, 50), cv::Size(360, 640)}) {
    cv::Mat frame(size, CV_8U);
    cv::randu(frame, 0, 256);
    // Reads away the error left by the refused calls, so that the check below speaks for these
    // frames alone.
    trk_GetSystemError();
    show(frame, 3);
    EXPECT_EQ(trk_GetSystemError(), TRK_OK) << size;
  }
  show(photograph({{}}), half_a_second);
  ASSERT_EQ(trk_IsTracking(), 1);

  // A refused call must leave the caller's buffer as it was. With one face tracked, index 1 is
  // already out of range.
  float value = 7;
  EXPECT_FALSE(trk_GetFaceInfo(1, &value, 1, "rotation_mode"));
  EXPECT_FALSE(trk_GetFaceInfo(0, &value, 1, "shoe_size"));
  EXPECT_EQ(value, 7);
}

TEST_F(Tracker, TakesFramesAsNv21AndAsATexture) {
  // Declared ahead of the texture, so that it exists before the texture is made and is destroyed
  // after it.
  const Host::HeadlessContext context;
  const cv::Mat rgba = on_sensor(photograph({{.eyes = {250, 800}}}), turns);
  cv::Mat nv21;
  cv::cvtColor(rgba, nv21, cv::COLOR_RGBA2YUV_I420);  // Of a grey picture, the two are the same.
  Image image({rgba.cols, rgba.rows});
  std::copy_n(rgba.data, image.rgba.size(), image.rgba.begin());
  Texture texture(image);

  for (const bool as_texture : {false, true}) {
    // Without this the texture could pass on the results that the NV21 frames left.
    ClearImages();
    for (int frame = 0; frame < half_a_second; ++frame) {
      ASSERT_TRUE(as_texture ? SetImageTexId(static_cast<int>(texture.native()), 0, rgba.cols, rgba.rows)
                             : SetNV21Input(nv21.data, 0, rgba.cols, rgba.rows));
      trk_GetRenderEventFunc()(TRK_EVENT_FRAME);
    }
    EXPECT_THAT(eyes(), Near(Vec2(250, 800), 12)) << as_texture;
  }
}

}  // namespace
}  // namespace Zandory
