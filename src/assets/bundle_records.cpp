/*
 * Fills item records and scenario components from the fields of a bundle. add_bundle_types
 * registers a factory under each type's name; the factory creates the object with its defaults and
 * hands it to the read overload that fits its static type. Records come back as shared assets,
 * while components are added to an object that exists already. Fields are looked up by text, so a
 * key must match the name used in the bundle, which the compiler cannot check.
 */
#include "assets/bundle_records.h"

#include "assets/scenarios.h"
#include "platform/bundle/field.h"
#include "platform/core/global.h"

namespace Zandory {
namespace {

void read(const Field& fields, ClothesAsset& clothes) {
  clothes.suitAsset = fields["suitAsset"].object_template();
  clothes.bsValue1 = fields["bsValue1"].integer();
  clothes.bsValue2 = fields["bsValue2"].integer();
  clothes.bsValue3 = fields["bsValue3"].integer();
}

void read(const Field& fields, ClothesSuitAsset& suit) {
  suit.topAssetID = fields["topAssetID"].text();
  suit.bottomAssetID = fields["bottomAssetID"].text();
  suit.shoeAssetID = fields["shoeAssetID"].text();
  suit.thumbnail = fields["thumbnail"].texture();
}

void read(const Field& fields, EyeShapeAsset& shape) {
  shape.index = fields["index"].integer();
  shape.model = fields["model"].object_template();
}

// Also serves the six make-up records derived from EyeTextures: they have no overload of their own
// and convert to this base.
void read(const Field& fields, EyeTextures& makeup) { makeup.textures = fields["textures"].list(&Field::texture); }

void read(const Field& fields, QuibPhotoAsset& pose) {
  pose.photoQuibProp = fields["photoQuibProp"].object_template();
  pose.eyeLashBlendData = fields["eyeLashBlendData"].list(&Field::number);
  pose.eyeShapeBlendData = fields["eyeShapeBlendData"].list(&Field::number);
  pose.eyeBrowBlendData = fields["eyeBrowBlendData"].list(&Field::number);
  pose.headBlendData = fields["headBlendData"].list(&Field::number);
  pose.teethBlendData = fields["teethBlendData"].list(&Field::number);
  pose.tongueBlendData = fields["tongueBlendData"].list(&Field::number);
  pose.leftEyeRotation = fields["leftEyeRotation"].rotation();
  pose.rightEyeRotation = fields["rightEyeRotation"].rotation();
}

void read(const Field& fields, ThumbnailLabelAsset& label) {
  label.sprite = fields["sprite"].texture();
  label.label = fields["label"].list(&Field::text);
}

void read(const Field& fields, Scenario& scenario) {
  // The field refers to an object, and the player is the Animation on it. A null reference leaves
  // animationPlayer as it was constructed.
  if (const Ref<Object> player = fields["animationPlayer"].object())
    scenario.animationPlayer = player->get<Animation>();
  // A slot is appended even when its parent or clips are null, so positions stay those of the
  // bundle's list.
  for (const Field& slot : fields["animations"].items()) {
    scenario.animations.push_back(
        {slot["parent"].object(), slot["bodyClip"].clip(), slot["eyeAnimations"].list(&Field::clip)});
  }
}

void read(const Field& fields, GifScenario& scenario) {
  // The cast picks the Scenario overload; without it the call would resolve to this very function
  // and recurse without end.
  read(fields, static_cast<Scenario&>(scenario));
  if (const Ref<Object> node = fields["recordCamera"].object()) {
    scenario.recordCamera = node->first_below<Camera>(Search::all);
  }
  // Bundles store the enumerator's number, so renumbering CharaterType would change the meaning of
  // existing ones.
  scenario.charaterType = static_cast<CharaterType>(fields["charaterType"].integer());
}

void read(const Field& fields, PhotoEmojiScenario& emoji) {
  const Field clips = fields["photoEmojiAnim"];
  emoji.photoEmojiAnim = {clips["headAnimClip"].clip(), clips["eyeAnimClips"].list(&Field::clip)};
}

void read(const Field& fields, PhotoPoseScenario& pose) { pose.bodyAnimClip = fields["bodyAnimClip"].clip(); }

template <class Record>
std::shared_ptr<Asset> make_record(const Field& fields) {
  auto record = std::make_shared<Record>();
  // The overload must be chosen while the concrete type is known; no overload takes a plain Asset.
  read(fields, *record);
  return record;
}

template <class T>
void add_component(Object& object, const Field& fields) {
  // The component is already part of the object when its fields are read, so there is nothing to
  // hand back.
  read(fields, object.add<T>());
}

}  // namespace

void add_bundle_types() {
  BundleTypes& types = global<BundleTypes>();
  types.records.insert({
      {"ClothesAsset", make_record<ClothesAsset>},
      {"ClothesSuitAsset", make_record<ClothesSuitAsset>},
      {"EyeShapeAsset", make_record<EyeShapeAsset>},
      {"EyelidAsset", make_record<EyelidAsset>},
      {"EyelinerAsset", make_record<EyelinerAsset>},
      {"EyeShadowAsset", make_record<EyeShadowAsset>},
      {"EyeTattooAsset", make_record<EyeTattooAsset>},
      {"EyeFreckleAsset", make_record<EyeFreckleAsset>},
      {"EyeMakeupAsset", make_record<EyeMakeupAsset>},
      {"QuibPhotoAsset", make_record<QuibPhotoAsset>},
      {"ThumbnailLabelAsset", make_record<ThumbnailLabelAsset>},
  });
  types.components.insert({
      {"Scenario", add_component<Scenario>},
      {"GifScenario", add_component<GifScenario>},
      {"PhotoEmojiScenario", add_component<PhotoEmojiScenario>},
      {"PhotoPoseScenario", add_component<PhotoPoseScenario>},
  });
}

}  // namespace Zandory
