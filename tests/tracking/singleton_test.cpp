/*
 * Projects a small head model at a known pose into pixels, hands those landmarks to the singleton
 * and checks that it recovers the pose. Wrong landmark counts must give the zero pose, and the
 * guide flag must outlast a restart. The tests all reach the same instance through `GetInstance`.
 */
#include "tracking/singleton.h"

#include "support/engine_test.h"
#include "support/near.h"

namespace Zandory {
namespace {

using SingletonTest = EngineTest;

/// The landmarks that a head at that pose shows in a photo of 1080 by 1920.
std::vector<Vec2> landmarks(int count, Vec3 position, Quat rotation) {
  const Vec3 model[] = {{-34, 90, -83}, {34, 90, -83}, {0, 50, -117}, {0, 32, -97}, {-79, 90, -10}, {79, 90, -10}};
  // Row i lists the landmarks that show `model[i]`; two indices in a row get the same pixel. Six
  // landmarks cover only the first four model points, and unlisted landmarks stay at zero.
  const std::map<int, std::vector<std::vector<int>>> indices{{68, {{38, 41}, {43, 46}, {30}, {33}, {0}, {16}}},
                                                             {17, {{2, 3}, {4, 5}, {0}, {1}, {6}, {8}}},
                                                             {6, {{2, 3}, {4, 5}, {0}, {1}}}};
  std::vector<Vec2> points(count);
  for (size_t i = 0; i < indices.at(count).size(); ++i) {
    const Vec3 point = position + rotation * model[i];
    // A pinhole camera centred on the picture, with a focal length of 1920 pixels and y turned
    // downwards: (90, 45, 900) lands on (732, 864).
    for (int index : indices.at(count)[i]) points[index] = Vec2(540, 960) + Vec2(point.x, -point.y) / point.z * 1920.0f;
  }
  return points;
}

TEST_F(SingletonTest, SolvesEachFaceOfAScanWithEveryLandmarkModel) {
  const std::pair<Vec3, Vec3> faces[] = {{{-60, 40, 900}, {8, -15, 10}}, {{150, -200, 1300}, {-5, 12, -14}}};
  Singleton& state = Singleton::GetInstance();
  for (int count : {68, 17, 6}) {
    SCOPED_TRACE(count);
    state.Setup();
    // Both faces go through one `Setup`, so the second pose must come out right straight after a
    // quite different one.
    for (const auto& [position, euler] : faces) {
      state.UpdateValue(landmarks(count, position, from_euler(euler)), 1080, 1920);
      EXPECT_THAT(state.GetHeadPosition(), Near(position, 1));
      EXPECT_LT(angle_between(from_euler(state.GetHeadEulerAngles()), from_euler(euler)), 0.3f);
    }
    state.Dispose();
  }
}

TEST_F(SingletonTest, GivesNoPoseForOtherLandmarks) {
  Singleton& state = Singleton::GetInstance();
  state.Setup();
  for (int count : {0, 5, 69}) {
    // A valid face goes first, so that a pose left over from it would fail the checks below.
    state.UpdateValue(landmarks(68, {0, 0, 900}, from_euler({0, 10, 0})), 1080, 1920);
    state.UpdateValue(std::vector<Vec2>(count), 1080, 1920);
    EXPECT_EQ(state.GetHeadPosition(), Vec3(0));
    EXPECT_EQ(state.GetHeadRotation(), no_rotation);
  }
}

TEST_F(SingletonTest, RemembersThatTheGuideWasSeen) {
  EXPECT_TRUE(Singleton::GetInstance().FirstGuide());
  Singleton::GetInstance().set_FirstGuide(false);
  restart();
  EXPECT_FALSE(Singleton::GetInstance().FirstGuide());
}

}  // namespace
}  // namespace Zandory
