/*
 * Checks that bundles load into typed assets with their fields and references filled in. The first
 * test walks the generated content and passes each asset to inspect, which follows templates down
 * to the scenario components on their root and collects the kinds it meets. The second builds a
 * small bundle in memory for kinds that the content does not hold.
 */
#include "assets/bundle_records.h"

#include <set>

#include "assets/scenarios.h"
#include "phone/content.h"
#include "platform/bundle/bundle.h"
#include "platform/core/text.h"
#include "platform/render/image.h"
#include "support/engine_test.h"
#include "support/glb.h"

namespace Zandory {
namespace {

using testing::Each;
using testing::Not;
using testing::NotNull;

struct BundleRecords : EngineTest {
  BundleRecords() { add_bundle_types(); }

  /// Checks that what the avatar needs of an asset is there, and notes its kind.
  void inspect(const std::shared_ptr<Asset>& asset) {
    // typeid looks at the object itself, so the name is that of its actual class, even for kinds
    // that have no branch of their own below.
    kinds.insert(type_name(typeid(*asset.get())));
    if (const auto clothes = asset_cast<ClothesAsset>(asset)) {
      EXPECT_NE(clothes->suitAsset, nullptr);
    } else if (const auto shape = asset_cast<EyeShapeAsset>(asset)) {
      EXPECT_NE(shape->model, nullptr);
    } else if (const auto makeup = asset_cast<EyeTextures>(asset)) {
      EXPECT_THAT(makeup->textures, testing::AllOf(Not(IsEmpty()), Each(NotNull())));
    } else if (const auto pose = asset_cast<QuibPhotoAsset>(asset)) {
      // At least one value must be above 1; weights that all lie between 0 and 1 would fail.
      EXPECT_THAT(pose->headBlendData, testing::Contains(testing::Gt(1)));
    } else if (const auto made = asset_cast<Template>(asset)) {
      inspect(*made->sample());
    }
  }

  void inspect(Object& root) {
    if (const Ref<Scenario> scenario = root.get<Scenario>()) {
      kinds.insert("Scenario");
      // The assertion leaves this function when the list is empty, so the lines below can index
      // its first element.
      ASSERT_THAT(scenario->animations, Not(IsEmpty()));
      EXPECT_TRUE(scenario->animations[0].parent);
      EXPECT_NE(scenario->animations[0].bodyClip, nullptr);
      EXPECT_THAT(scenario->animations[0].eyeAnimations, Each(NotNull()));
    }
    if (const Ref<PhotoEmojiScenario> emoji = root.get<PhotoEmojiScenario>()) {
      kinds.insert("PhotoEmojiScenario");
      EXPECT_NE(emoji->photoEmojiAnim.headAnimClip, nullptr);
      EXPECT_THAT(emoji->photoEmojiAnim.eyeAnimClips, Not(IsEmpty()));
    }
    if (const Ref<PhotoPoseScenario> pose = root.get<PhotoPoseScenario>()) {
      kinds.insert("PhotoPoseScenario");
      EXPECT_NE(pose->bodyAnimClip, nullptr);
    }
  }

  std::set<std::string> kinds;
};

TEST_F(BundleRecords, EveryGeneratedBundleOpensWithItsFieldsFilled) {
  for (const char* content : {"items", "poses", "emoji", "motions", "greetings", "packaged"}) {
    for (const auto& file : std::filesystem::recursive_directory_iterator(Host::content_folder() / content)) {
      // Files without an extension are opened as well as ".glb" ones: "hat" and "hat.glb" are
      // read, "hat.png" is skipped.
      if (!file.is_regular_file() || (file.path().has_extension() && file.path().extension() != ".glb")) continue;
      SCOPED_TRACE(file.path());
      const std::shared_ptr<Bundle> bundle = Bundle::open(file.path());
      ASSERT_NE(bundle, nullptr) << faults.back();
      for (const std::shared_ptr<Asset>& asset : bundle->assets()) inspect(asset);
      frames();
    }
  }
  // The checks in inspect only run for kinds that turn up, so a kind missing from the content
  // would go unnoticed without this.
  EXPECT_THAT(kinds, testing::IsSupersetOf({"ClothesAsset", "EyeShapeAsset", "EyelidAsset", "EyelinerAsset",
                                            "EyeShadowAsset", "EyeTattooAsset", "EyeFreckleAsset", "QuibPhotoAsset",
                                            "Scenario", "PhotoEmojiScenario", "PhotoPoseScenario"}));
}

TEST_F(BundleRecords, ReadsTheKindsThatTheGeneratedContentLacks) {
  // All assets are named "x", so a load is told apart by its type alone. Numbers in the fields are
  // indices: 0 is the one texture, and nodes 0, 1 and 2 are "stage", "spot" and "eye".
  JsonValue json = parse_json(R"({
    asset: {version: '2.0'}, textures: [{source: 0}], images: [{bufferView: 0, mimeType: 'image/png'}],
    cameras: [{type: 'perspective', perspective: {yfov: 0.5, znear: 0.1}}],
    nodes: [{name: 'stage', children: [1, 2], extras: {components: [
              {type: 'GifScenario', animationPlayer: 1, animations: [{parent: 1}], recordCamera: 2, charaterType: 3}]}},
            {name: 'spot', extras: {components: [{type: 'Animation'}]}}, {name: 'eye', camera: 0}],
    extras: {assets: [
      {name: 'x', type: 'template', node: 0},
      {name: 'x', type: 'record', record: 'ThumbnailLabelAsset', fields: {sprite: 0, label: ['Hats']}},
      {name: 'x', type: 'record', record: 'EyeMakeupAsset', fields: {textures: [null, 0]}},
      {name: 'x', type: 'record', record: 'ClothesSuitAsset',
       fields: {topAssetID: 't', bottomAssetID: 'b', shoeAssetID: 's', thumbnail: 0}}]}})");
  std::string png(text_of(encode_png(Image({2, 2}))));
  json["bufferViews"] = {{{"buffer", 0}, {"byteLength", png.size()}}};
  json["buffers"] = {{{"byteLength", png.size()}}};
  // The binary chunk of a GLB file must be a multiple of four bytes long, so 70 bytes grow to 72.
  // The JSON above has already taken the unpadded length, which the format allows to be up to
  // three bytes shorter than the chunk.
  png.resize((png.size() + 3) / 4 * 4);
  const std::shared_ptr<Bundle> bundle = Bundle::parse(bytes_of(glb_file(json, png)), "x");

  const auto suit = bundle->load<ClothesSuitAsset>("x");
  // Joining the three fields also catches any two that were swapped.
  EXPECT_EQ(suit->topAssetID + suit->bottomAssetID + suit->shoeAssetID, "tbs");
  // Without this, the comparisons below could pass with null on both sides.
  ASSERT_NE(suit->thumbnail, nullptr);
  EXPECT_EQ(bundle->load<ThumbnailLabelAsset>("x")->sprite, suit->thumbnail);
  EXPECT_THAT(bundle->load<ThumbnailLabelAsset>("x")->label, ElementsAre("Hats"));
  // A null in the list keeps its place, so the texture stays at index 1.
  EXPECT_THAT(bundle->load<EyeMakeupAsset>("x")->textures, ElementsAre(nullptr, suit->thumbnail));

  Object& stage = bundle->load<Template>("x")->instantiate();
  const Ref<GifScenario> gif = stage.get<GifScenario>();
  // References must lead to objects of this new instance, not to those of the template.
  EXPECT_EQ(gif->animations.at(0).parent, stage.child("spot"));
  EXPECT_EQ(&gif->animationPlayer->object(), stage.child("spot").get());
  // The camera's object is a child of the node that names it, so the node is found as its parent.
  EXPECT_EQ(gif->recordCamera->object().parent(), stage.child("eye"));
  EXPECT_EQ(gif->charaterType, CharaterType::Rmale);
}

}  // namespace
}  // namespace Zandory
