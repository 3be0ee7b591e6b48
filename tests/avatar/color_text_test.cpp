/*
 * Reads colors written as HSB text and turns them into RGB and back. Text that cannot be read
 * gives white, and an alpha in the text is ignored.
 */
#include "avatar/color_text.h"

#include "framework/color_utils.h"
#include "support/near.h"

namespace Zandory {
namespace {

TEST(ColorText, HsbIsOpaqueAndWhiteWhenItCannotBeRead) {
  // A hue of 360 is red again, so half saturation gives 1, 0.5, 0.5. Of several groups the first
  // one counts.
  const std::pair<const char*, Color> cases[] = {
      {"HSB(360, 0.5, 1)", {1, 0.5f, 0.5f, 1}},
      {"HSB(120,1,1, 0.000)", {0, 1, 0, 1}},
      {"HSB(240, 1, 0.5, 1), HSB(0, 1, 1, 1)", {0, 0, 0.5f, 1}},
      {"", white},
      {"HSB(361, 1, 1)", white},
      {"HSB(10, 1.2, 1)", white},
      {"HSB(nan, 1, 1)", white},
      {"HSB(10, 1)", white},
      {"HSB(10, red, 1)", white},
  };
  for (const auto& [text, color] : cases) EXPECT_THAT(Help::HSB2RGB(text), Near(color)) << text;
}

TEST(ColorText, EverySectorOfTheHueSurvivesTheWayBack) {
  // Starts in ascending order, so the loop passes through all six orders of the channels, one for
  // each sector of the hue.
  std::array channels{20, 90, 230};
  do {
    const auto [r, g, b] = channels;
    const Vec3 hsb = QFrame::ColorUtils::RGB2HSB(r, g, b).value();
    EXPECT_THAT(QFrame::ColorUtils::HSB2RGB(hsb.x, hsb.y, hsb.z).value() * 255.0f, Near(Vec3(r, g, b), 0.01f));
  } while (std::ranges::next_permutation(channels).found);
}

TEST(ColorText, AGroupThatIsNeverClosedIsNone) {
  EXPECT_THAT(Help::hsb_groups(") HSB(1,2,3), HSB(4,5,6), HSB(7"), testing::ElementsAre("HSB(1,2,3)", "HSB(4,5,6)"));
}

}  // namespace
}  // namespace Zandory
