#include <zandory/faceplugin.h>

#include <algorithm>

#include "app/avatars/avatars.h"
#include "app/avatars/figure.h"
#include "tracking/multi_face/quib_updaters.h"
#include "tracking/multi_face/touch_handler.h"

namespace Zandory {

using namespace Characters;

namespace {

/// Makes the packaged head, which is 0.41 wide, 1.6 wide: a quarter wider than the head it hides.
constexpr float head_scale = 1.6f / 0.41f;
/// The point of the packaged head that goes where the tracker puts the top of the neck. A cartoon face is shorter
/// below the eyes than a real one, so it is set by the chin, which has to be covered.
constexpr Vec3 pivot{0, 1.247f, 0};

struct QuibUpdaters {
  using Hair = QuibHairUpdater;
  using HairColor = QuibHairColorUpdater;
  using Head = QuibHeadUpdater;
  using EyeBrow = QuibEyeBrowUpdater;
  using Glass = QuibGlassUpdater;
  using Earrings = QuibEarringsUpdater;
  using HeadWear = QuibHeadWearUpdater;
  using Beard = QuibBeardUpdater;
  using Mouth = QuibMouthUpdater;
  using Freckle = QuibFreckleUpdater;
  using Tattoo = QuibTattooUpdater;
  using Eyeball = QuibEyeballUpdater;
  using EyeShape = QuibEyeShapeUpdater;
  using Eyelash = QuibEyelashUpdater;
  using Eyelid = QuibEyelidUpdater;
  using EyeShadow = QuibEyeShadowUpdater;
  using Eyeliner = QuibEyelinerUpdater;
  using EyeFreckle = QuibEyeFreckleUpdater;
  using EyeTattoo = QuibEyeTattooUpdater;
};

/// Drives each of a mesh's blend shapes by the coefficient of its name.
void drive_expression(Object& mesh, HeadController& head) {
#define ZANDORY_NAME(name) #name,
  static constexpr std::string_view names[] = {TRK_EXPRESSIONS(ZANDORY_NAME)};
#undef ZANDORY_NAME
  StdController& driver = mesh.add<StdController>();
  driver.mHeadController = head;
  for (const BlendShape& shape : mesh.get<Renderer>()->mesh()->data.shapes) {
    driver.activeUnits.push_back(static_cast<int>(std::ranges::find(names, shape.name) - names) + 1);
  }
}

void build_head_figure(Object& root, Sex sex) {
  Object& lifted = root.create_child("PhotoFix");
  lifted.add<TovikaPhotoFix>();
  Object& model = lifted.create_child("Model");
  Figure figure(root, model, Zandory::name_of(sex) + "_head", sex);
  model.transform.set_local(-pivot * head_scale, Vec3(0), head_scale);
  figure.add_head_updaters<QuibUpdaters>();
  figure.add<QuibSkinColorUpdater>("face", FeatureType::skinColor, AssetType::skincolor);

  // It follows no face until it is given one: a head that is built for a posed picture must never show on the screen.
  HeadController& head = root.add<HeadController>();
  head.set_enabled(false);
  TovikaTouchHandler& touch = root.add<TovikaTouchHandler>();
  touch.m_AugmentationObject = root;
  touch.mHeaderController = head;

  figure.object("eye_shape").get<QuibEyeShapeUpdater>()->headController = head;
  figure.object("eye_shape").first_below<Animation>()->autoplay = false;
  for (const char* mesh : {"head_mesh", "eyebrow", "teeth", "tongue", "eyep", "eyelash"})
    drive_expression(figure.object(mesh), head);
  for (const char* eyeball : {"eyes_l", "eyes_r"}) {
    EyeController& eye = figure.object(eyeball).add<EyeController>();
    eye.mHeadController = head;
    eye.tovikaTouchHander = touch;
  }
}

}  // namespace

std::shared_ptr<Template> head_figure(Sex sex) {
  return make_template("Head avatar", [sex](Object& root) { build_head_figure(root, sex); });
}

}  // namespace Zandory
