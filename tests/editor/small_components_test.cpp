/*
 * Checks small, separate pieces of the editor: the drag that turns a figure, the adapters that fit
 * objects to a screen, touches on a shaped button, and the statistics of the chosen parts. Each
 * test sets up its input, through components, device() or the character profile, lets frames pass
 * where the component works over time, and reads the result back.
 */
#include "editor/small_components.h"

#include "assets/character_profile.h"
#include "editor/rotaters.h"
#include "editor/screen_adapters.h"
#include "editor/top_bar.h"
#include "platform/device/device.h"
#include "support/engine_test.h"

namespace Zandory {
namespace {

using namespace UI;
using SmallComponents = EngineTest;

TEST_F(SmallComponents, ADragTurnsLessThanHalfWayAndSpringsBackExactly) {
  auto& rotater = spawn<CharacterRotater>();
  rotater.rootCharacter = Object::create("Figure");
  const Transform& figure = rotater.rootCharacter->transform;
  rotater.pressed.raise({0, 0});
  // The drag goes on to 300 but the turn stops at 170 degrees. It runs against the drag, so -170
  // reads back as 190.
  for (int x = 10; x <= 300; x += 10) rotater.dragged.raise(Vec2(x, 0));
  EXPECT_NEAR(figure.local_euler().y, 360 - 170, 0.01);

  rotater.released.raise({300, 0});
  // Nine frames undo half of the turn, 170 to 85 degrees; the ten after the tap must finish the
  // rest and land on no_rotation itself, as EXPECT_EQ allows no remainder.
  frames(9);
  EXPECT_NEAR(figure.local_euler().y, 360 - 85, 0.1);
  rotater.pressed.raise({0, 0});  // A mere tap does not stop it.
  rotater.released.raise({0, 0});
  frames(10);
  EXPECT_EQ(figure.local_rotation, no_rotation);
}

TEST_F(SmallComponents, AdaptersFitTheScreen) {
  struct Case {
    OperatingSystem system;
    Size screen;
    float height, field_of_view;
    Vec3 scale;
  };
  // Against the 1080x1920 reference, 1125x2436 is taller by (2436/1125) / (1920/1080) = 1.218,
  // which stretches y and widens the field of view from 60 to 73.08. 900x1200 is wider by 1.333,
  // which stretches x alone. The extra height of 30 comes only with the tall screen on iOS.
  for (const Case& wanted : {Case{OperatingSystem::ios, {1125, 2436}, 130, 73.08f, {1, 1.218f, 1}},
                             Case{OperatingSystem::android, {1125, 2436}, 100, 73.08f, {1, 1.218f, 1}},
                             Case{OperatingSystem::ios, {900, 1200}, 100, 60, {1.333f, 1, 1}}}) {
    device().system = wanted.system;
    device().screen = wanted.screen;
    Object& object = Object::create("Adapted");
    const Panel& panel = object.add<Panel>();
    const Camera& camera = object.add<Camera>();
    object.add<Canvas>().reference_size = Vec2(1080, 1920);
    object.add<IPhoneXAdapter>().EXTRA_HEIGHT = 30;
    object.add<Camera3DScale>();
    object.add<MultiScreenAdapt>();
    frames();
    EXPECT_EQ(panel.size.y, wanted.height);
    EXPECT_NEAR(camera.field_of_view, wanted.field_of_view, 0.01);
    EXPECT_LT(glm::distance(object.transform.local_scale, wanted.scale), 0.001);
  }
}

TEST_F(SmallComponents, TouchesPassThroughTheClearPartsOfAShapedButton) {
  Object& button = spawn<Canvas>().object().create_child("Button");
  button.add<Panel>(Placement::filling());
  // Only the right one of the two pixels is painted, so once the picture fills the canvas its left
  // half is clear and its right half solid.
  Image image({2, 1});
  image.set_pixel(1, 0, white);
  Picture& picture = button.add<Picture>();
  picture.texture = std::make_shared<Texture>(image);
  picture.takes_touches = true;
  button.add<RectBtnClick>();
  frames();
  EXPECT_FALSE(graphic_at({1, 1}));
  EXPECT_TRUE(graphic_at(Vec2(device().screen.width - 1, 1)));
}

TEST_F(SmallComponents, StatisticsNameTheChosenPartsButNoGarments) {
  CharacterProfile::instance().selectedFeatures = {{AssetType::top, "assets/female/top/shirt"},
                                                   {AssetType::haircut, "assets/female/haircut/bob_20180101120000"},
                                                   {AssetType::glass, ""}};
  // The haircut loses its folders and the digits after its name, and the top, a garment, is left
  // out.
  EXPECT_EQ(Setup::TopBar::GetCharacterStatisticsJSON(),
            R"({"sex":"female","features":[{"key":"haircut","value":"bob"}]})");
}

}  // namespace
}  // namespace Zandory
