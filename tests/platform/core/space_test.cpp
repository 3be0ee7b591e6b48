/*
 * Pins down the conventions of rotation and placement with cases that can be followed on paper.
 */
#include "support/engine_test.h"
#include "support/near.h"

namespace Zandory {
namespace {

using Space = EngineTest;

TEST_F(Space, EulerAnglesApplyZThenXThenYAndReadBackPositive) {
  EXPECT_THAT(from_euler({0, 90, 0}) * Vec3(0, 0, 1), Near(Vec3(1, 0, 0)));
  EXPECT_THAT(from_euler({90, 0, 0}) * Vec3(0, 0, 1), Near(Vec3(0, -1, 0)));
  // About z, x turns to y; about x, y turns to z; about y, z turns back to x. The opposite order
  // would end at -x.
  EXPECT_THAT(from_euler({90, 90, 90}) * Vec3(1, 0, 0), Near(Vec3(1, 0, 0)));

  // Angles read back lie from 0 up to 360, so -10 becomes 350. At a pitch of 90 yaw and roll turn
  // about the same axis, and only their difference remains: 50 - 20 = 30, with the roll read as 0.
  const std::pair<Vec3, Vec3> cases[] = {{{10, 20, 30}, {10, 20, 30}}, {{-10, -20, -30}, {350, 340, 330}},
                                         {{0, 180, 0}, {0, 180, 0}},   {{180, 0, 0}, {0, 180, 180}},
                                         {{90, 50, 20}, {90, 30, 0}},  {{0, 360, 0}, {0, 0, 0}}};
  for (const auto& [given, read] : cases) EXPECT_THAT(to_euler(from_euler(given)), Near(read, 0.05f));
}

TEST_F(Space, WorldPlacementGoesThroughTheParents) {
  Object& parent = Object::create("parent");
  parent.transform.set_local({1, 0, 0}, {0, 90, 0}, 2);
  Transform& child = parent.create_child("child").transform;
  child.local_position = {0, 0, 1};
  // The child's (0, 0, 1) is doubled, turned to (2, 0, 0) and moved by 1.
  EXPECT_THAT(child.position(), Near(Vec3(3, 0, 0)));

  child.rotate_around({1, 0, 0}, {0, 1, 0}, 90);
  EXPECT_THAT(child.position(), Near(Vec3(1, 0, -2)));
  child.look_at({1, 5, 3});
  EXPECT_THAT(child.forward(), Near(glm::normalize(Vec3(0, 1, 1))));
  EXPECT_THROW(parent.set_parent(parent.child(0)), std::logic_error);
}

}  // namespace
}  // namespace Zandory
