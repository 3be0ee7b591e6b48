/*
 * Puts new meshes, textures and colours on an avatar's parts and reads the result from their
 * renderers. The first tests call the updaters directly, step the frames that a change needs, and
 * count finished changes in a shared counter. The later ones place updaters in the slots of an
 * assembled character and go through the character manager, which finds them by feature type.
 */
#include "avatar/assemble_character.h"
#include "avatar/character_manager.h"
#include "avatar/updaters/body_updaters.h"
#include "avatar/updaters/head_updaters.h"
#include "parts.h"
#include "support/engine_test.h"
#include "support/near.h"

namespace Zandory {
namespace {

using namespace Characters;

constexpr Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};

struct Updaters : EngineTest {
  // Gives an updater whose object already has a skinned mesh. Tests that need an updater without a
  // renderer use spawn alone.
  template <class T>
  T& part(std::string_view shader = "Zandory/Body") {
    T& updater = spawn<T>();
    add_mesh(updater.object(), shader);
    return updater;
  }

  // Counts each call whatever the flag it brings, so a test sees that a change ended but not how.
  Callback<bool> count() {
    return {this, [this](bool) { ++completions; }};
  }

  const std::shared_ptr<Template> item = make_template("Item", [](Object& root) { add_mesh(root, "Zandory/Body"); });
  int completions = 0;
};

TEST_F(Updaters, AMeshIsSwappedAFrameLaterAndMayKeepItsColour) {
  // With updateMaterials the item's own material comes along and the red set before gives way to
  // white; without it only the mesh changes and the red stays.
  for (const bool takes_materials : {true, false}) {
    auto& glasses = part<GlassUpdater>();
    glasses.updateMaterials = takes_materials;
    glasses.UpdateColor(red);
    const auto before = glasses.mMeshRenderer()->mesh();
    completions = 0;
    glasses.UpdateFeature(item, count());
    // The old mesh must still be there right after the call, since the swap waits for the next
    // frame.
    EXPECT_EQ(glasses.mMeshRenderer()->mesh(), before);
    frames();
    EXPECT_NE(glasses.mMeshRenderer()->mesh(), before);
    EXPECT_THAT(glasses.mMeshRenderer()->shared_material()->color("_Color"), Near(takes_materials ? white : red));
    EXPECT_EQ(completions, 1);
  }
}

TEST_F(Updaters, FailuresReachTheHostInItsOwnWordsAndNeverComplete) {
  // Spawned without a mesh, so that even the good item in the last call finds no renderer to
  // change.
  auto& hair = spawn<HairUpdater>();
  hair.featureType = FeatureType::hair;
  hair.UpdateFeature(nullptr, count());
  // The qualified call runs the base class's version even if HairUpdater overrides it.
  hair.MeshUpdater::UpdateColor(red);
  hair.UpdateFeature(std::make_shared<Texture>(), count());
  hair.UpdateFeature(item, count());
  frames(2);

  std::vector<std::string> told;
  for (const Host::Call& call : host.calls) {
    if (call.function == "_orvelLogError") told.push_back(Host::text_of(call.arguments.at(0)));
  }
  // Whole texts are compared, in the order of the four calls above, so the leading "s" of the
  // first and the double space of the second are part of what must match.
  EXPECT_THAT(told, ElementsAre("sMeshUpdater::UpdateFeature featureObj is empty featureType => hair",
                                "MeshUpdater::UpdateColor skinMeshRender or skinMeshRender Materials is null  "
                                "featureType => hair",
                                "MeshUpdater::UpdateFeature skinGo is null featureType => hair",
                                "MeshUpdater::UpdateFeature SkinMeshRender is null featureType => hair"));
  EXPECT_EQ(completions, 0);
}

TEST_F(Updaters, AGarmentSetsOneShapeOfTheBodyByItsName) {
  // Dresses a new body in one garment of the given name and returns the weights of the body's
  // first three shapes.
  const auto weights = [&](GarmentUpdater& garment, const char* name) {
    const auto clothes = std::make_shared<ClothesAsset>();
    clothes->name = name;
    clothes->suitAsset = item;
    // Three different values show which one was used: "G_top" gives bsValue2, 20, to shape 2,
    // while "g_top" gives bsValue1, 10, to shape 0, so the case of the first letter counts.
    clothes->bsValue1 = 10, clothes->bsValue2 = 20, clothes->bsValue3 = 30;
    SkinnedRenderer& body = add_mesh(Object::create("Body"), "Zandory/Body");
    garment.bodySkinRender = body;
    garment.UpdateFeature(clothes, count());
    frames();
    return Vec3(body.weight(0), body.weight(1), body.weight(2));
  };
  EXPECT_EQ(weights(part<TopUpdater>(), "G_top"), Vec3(0, 0, 20));
  EXPECT_EQ(weights(part<TopUpdater>(), "g_top"), Vec3(10, 0, 0));
  EXPECT_EQ(weights(part<BottomUpdater>(), "G_bottom"), Vec3(0, 30, 0));
  EXPECT_EQ(weights(part<BottomUpdater>(), "B_bottom"), Vec3(0, 20, 0));
  EXPECT_EQ(weights(part<ShoeUpdater>(), "G_shoes"), Vec3(10, 0, 0));
  EXPECT_EQ(weights(part<ShoeUpdater>(), "B_shoes"), Vec3(0));
  // All six garments were given the counting callback, and none of them called it.
  EXPECT_EQ(completions, 0);
}

TEST_F(Updaters, NewEyesKeepTheMakeUpTheLashesAndTheTimeOfTheOld) {
  auto& eyes = spawn<EyeShapeUpdater>();
  auto& shadow = spawn<EyeShadowUpdater>();
  auto& lashes = spawn<EyelashUpdater>();
  // The make-up and the lashes are applied to the eyes through this reference, so it must be set
  // before either is updated.
  shadow.eyeShapeUpdater = lashes.eyeShapeUpdater = eyes;
  eyes.UpdateFeature(eye_shape_of(2), nullptr);
  frames(2);

  const auto make_up = std::make_shared<EyeShadowAsset>();
  make_up->textures = {std::make_shared<Texture>(), std::make_shared<Texture>()};
  // Shape 2 would need a third texture and there are two, so the change is refused with a log line
  // and no callback. Shape 1 below finds its texture in the same asset, which shows that the
  // refused asset was remembered.
  shadow.UpdateFeature(make_up, count());
  EXPECT_TRUE(logged("EyeShadowUpdater::UpdateFeature eyeshapeIndex textures array out"));
  EXPECT_EQ(completions, 0);
  shadow.UpdateColor(red);
  const auto long_lashes = std::make_shared<Texture>();
  lashes.UpdateSkin(long_lashes, blue);
  // A time other than zero tells a clip that carries on from one that starts afresh.
  eyes.eyeShapeAnimation()->current_state()->time = 1.25f;

  eyes.UpdateFeature(eye_shape_of(1), count());
  frames();
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(eyes.mMeshRenderer()->shared_material()->texture("_MainTex"), make_up->textures[1]);
  EXPECT_THAT(eyes.mMeshRenderer()->shared_material()->color("_Color"), Near(red));
  EXPECT_EQ(eyes.GetEyeLashTex(), long_lashes);
  EXPECT_THAT(eyes.EyeLashSkinRender()->shared_material()->color("_Color"), Near(blue));
  EXPECT_NEAR(eyes.eyeShapeAnimation()->current_state()->time, 1.25f, 0.02f);
}

struct Assembly : Updaters {
  // put() assigns by index and does not grow the list, so it must have its full length first.
  Assembly() { slots.featureUpdaters.resize(feature_count); }

  void put(FeatureType type, FeatureUpdater& updater) {
    slots.featureUpdaters[AssembleCharacter::GetCharacterFeatureIndex(type)] = updater;
  }

  Character& character = spawn<Character>();
  // Built from character, which therefore has to be declared above it.
  AssembleCharacter& slots = character.object().add<AssembleCharacter>();
  CharacterManager& manager = CharacterManager::instance();
};

TEST_F(Assembly, HairTakesOneOrTwoColoursAndIsWhiteOtherwise) {
  auto& hair = part<HairColorUpdater>("Zandory/Hair3D");
  put(FeatureType::hairColor, hair);
  // One colour fills both ends, two colours set start and end, and three give white. The rows
  // share one hair and run in order; the last expects the same red and blue that the row before it
  // left. Hue 0 is red and hue 240 is blue.
  const std::tuple<const char*, Color, Color> cases[] = {
      {"HSB(0, 1, 1)", red, red},
      {"HSB(0, 1, 1), HSB(0, 1, 1), HSB(0, 1, 1)", white, white},
      {"HSB(0, 1, 1), HSB(240, 1, 1)", red, blue},
      {"", red, blue},
  };
  for (const auto& [text, start, end] : cases) {
    manager.UpdateCharacterSkin(character, FeatureData{114, "", "", text}, false);
    EXPECT_THAT(hair.mMeshRenderer()->shared_material()->color("_MainColor"), Near(start)) << text;
    EXPECT_THAT(hair.mMeshRenderer()->shared_material()->color("_EndColor"), Near(end)) << text;
  }
}

TEST_F(Assembly, CallsBackAfterTwoFramesUnlessTheTemplateIsWrong) {
  const CharacterData description{.feature = {{FeatureData{301, "", path("missing"), ""}}}};
  const CharacterManager::Finished finished{this, [this](const Ref<Character>&) { ++completions; }};

  put(FeatureType::suit, spawn<SuitUpdater>());
  manager.AssembleCharacter(character, description, finished);
  frames();
  EXPECT_EQ(completions, 0);
  frames();
  EXPECT_EQ(completions, 1);

  // A TopUpdater in the suit's slot is the wrong kind. The log says so and the callback stays
  // away, even with one frame more than the good case needed.
  put(FeatureType::suit, spawn<TopUpdater>());
  manager.AssembleCharacter(character, description, finished);
  frames(3);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(logged("wrong kind of updater for suit"));
}

}  // namespace
}  // namespace Zandory
