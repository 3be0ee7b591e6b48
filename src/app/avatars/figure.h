#pragma once

#include "avatar/assemble_character.h"
#include "avatar/updaters/head_updaters.h"

// What all avatar templates share. docs/avatar.md names the objects and properties used here.
namespace Zandory {

/// A packaged figure that is being given its updaters.
class Figure {
 public:
  using FeatureType = Characters::FeatureType;

  /// Builds figures/NAME.glb on `model`, with materials of its own, and makes `root`, at or above that, an avatar.
  Figure(Object& root, Object& model, const std::string& name, Sex sex);

  Characters::Character& character;
  AssembleCharacter& slots;

  Object& object(std::string_view name) const { return *model_.descendant(name); }

  /// A `T` on the object of that name, serving a feature.
  template <class T>
  T& add(std::string_view object_name, FeatureType feature, AssetType part) {
    T& updater = add_helper<T>(object_name, feature, part);
    slots.featureUpdaters[AssembleCharacter::GetCharacterFeatureIndex(feature)] = updater;
    return updater;
  }

  /// The same for a `T` that sets `_NAMETex` and `_NAMEColor`.
  template <class T>
  T& add_layer(std::string_view object_name, FeatureType feature, AssetType part, const std::string& name) {
    return as_layer(add<T>(object_name, feature, part), name);
  }

  /// Adds the updaters of the head. `Kinds` names the class of each, as `GeneralUpdaters` does.
  template <class Kinds>
  void add_head_updaters();

 private:
  /// One that has no slot, since another updater hands it its half of an item.
  template <class T>
  T& add_helper(std::string_view object_name, FeatureType feature, AssetType part) {
    T& updater = object(object_name).add<T>();
    updater.featureType = feature;
    updater.part = part;
    return updater;
  }

  template <class T>
  static T& as_layer(T& updater, const std::string& name) {
    updater.textureName = "_" + name + "Tex";
    updater.textureColor = "_" + name + "Color";
    return updater;
  }

  Object& model_;
};

struct GeneralUpdaters {
  using Hair = Characters::HairUpdater;
  using HairColor = Characters::HairColorUpdater;
  using Head = Characters::HeadUpdater;
  using EyeBrow = Characters::EyeBrowUpdater;
  using Glass = Characters::GlassUpdater;
  using Earrings = Characters::EarringsUpdater;
  using HeadWear = Characters::HeadWearUpdater;
  using Beard = Characters::BeardUpdater;
  using Mouth = Characters::MouthUpdater;
  using Freckle = Characters::HeadFreckleUpdater;
  using Tattoo = Characters::HeadTattooUpdater;
  using Eyeball = Characters::EyeballUpdater;
  using EyeShape = Characters::EyeShapeUpdater;
  using Eyelash = Characters::EyelashUpdater;
  using Eyelid = Characters::EyelidUpdater;
  using EyeShadow = Characters::EyeShadowUpdater;
  using Eyeliner = Characters::EyelinerUpdater;
  using EyeFreckle = Characters::EyeFreckleUpdater;
  using EyeTattoo = Characters::EyeTattooUpdater;
};

template <class Kinds>
void Figure::add_head_updaters() {
  using F = FeatureType;
  using A = AssetType;

  add<typename Kinds::Hair>("hair", F::hair, A::haircut).hairColorUpdater =
      add<typename Kinds::HairColor>("hair", F::hairColor, A::haircut);
  add<typename Kinds::EyeBrow>("eyebrow", F::eyebrow, A::eyebrow);
  add<typename Kinds::Glass>("glasses", F::glass, A::glass);
  add<typename Kinds::Earrings>("earrings", F::earrings, A::earrings);
  add<typename Kinds::HeadWear>("headwear", F::headWear, A::headwear);

  // The head keeps its material through a swap, since these layers live in it.
  add<typename Kinds::Head>("head_mesh", F::head, A::head).updateMaterials = false;
  add_layer<typename Kinds::Beard>("head_mesh", F::beard, A::beard, "Beard");
  add_layer<typename Kinds::Mouth>("head_mesh", F::mouth, A::mouth, "Mouth");
  add_layer<Characters::HeadBlusherUpdater>("head_mesh", F::blusher, A::headblusher, "Blusher");
  auto& freckle = add_layer<typename Kinds::Freckle>("head_mesh", F::freckle, A::headfreckle, "Freckle");
  auto& tattoo = add_layer<typename Kinds::Tattoo>("head_mesh", F::headTattoo, A::headtattoo, "Tattoo");

  auto& eyeballs = add<typename Kinds::Eyeball>("eyes_l", F::eyeball, A::eyeball);
  eyeballs.leftEye = object("eyes_l").get<Renderer>();
  eyeballs.otherEye = object("eyes_r").get<Renderer>();

  auto& eyes = add<typename Kinds::EyeShape>("eye_shape", F::eyeshape, A::eyeshape);
  const auto on_eyes = [&](auto& updater) -> auto& {
    updater.eyeShapeUpdater = eyes;
    return updater;
  };
  on_eyes(add<typename Kinds::Eyelash>("eye_shape", F::eyelash, A::eyelash));
  on_eyes(add_layer<typename Kinds::Eyelid>("eye_shape", F::eyelid, A::eyelid, "Eyelid"));
  on_eyes(add_layer<typename Kinds::EyeShadow>("eye_shape", F::eyeShadow, A::eyeshadow, "EyeShadow"));
  on_eyes(add_layer<typename Kinds::Eyeliner>("eye_shape", F::eyeliner, A::eyeliner, "Eyeliner"));
  freckle.eyeFreckleUpdater =
      on_eyes(as_layer(add_helper<typename Kinds::EyeFreckle>("eye_shape", F::freckle, A::eyefreckle), "Freckle"));
  tattoo.eyeTattooUpdater =
      on_eyes(as_layer(add_helper<typename Kinds::EyeTattoo>("eye_shape", F::headTattoo, A::eyetattoo), "Tattoo"));
}

}  // namespace Zandory
