#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/template.h"
#include "platform/render/texture.h"

// The data records of item bundles. Any reference in them may be null, and any list may be short.
namespace Zandory {

struct ClothesAsset final : Asset {
  std::shared_ptr<Template> suitAsset;
  /// Blend-shape weights for the body beneath.
  int bsValue1 = 0;
  int bsValue2 = 0;
  int bsValue3 = 0;
};

struct ClothesSuitAsset final : Asset {
  std::string topAssetID;
  std::string bottomAssetID;
  std::string shoeAssetID;
  std::shared_ptr<Texture> thumbnail;
};

struct EyeShapeAsset final : Asset {
  /// Picks this shape's make-up textures and eye clips from their lists.
  int index = 0;
  std::shared_ptr<Template> model;
};

/// Eye make-up, painted once for each eye shape.
struct EyeTextures : Asset {
  std::vector<std::shared_ptr<Texture>> textures;
};

struct EyelidAsset final : EyeTextures {};
struct EyelinerAsset final : EyeTextures {};
struct EyeShadowAsset final : EyeTextures {};
struct EyeTattooAsset final : EyeTextures {};
struct EyeFreckleAsset final : EyeTextures {};
struct EyeMakeupAsset final : EyeTextures {};

/// A photo pose: blend-shape weights for each mesh of the head, where the eyes look, and a prop.
struct QuibPhotoAsset final : Asset {
  std::shared_ptr<Template> photoQuibProp;
  std::vector<float> eyeLashBlendData;
  std::vector<float> eyeShapeBlendData;
  std::vector<float> eyeBrowBlendData;
  std::vector<float> headBlendData;
  std::vector<float> teethBlendData;
  std::vector<float> tongueBlendData;
  Quat leftEyeRotation = no_rotation;
  Quat rightEyeRotation = no_rotation;
};

struct ThumbnailLabelAsset final : Asset {
  static constexpr std::string_view PREFIX = "ui/thumbnail_label/";

  std::shared_ptr<Texture> sprite;
  std::vector<std::string> label;
};

/// Teaches the bundle loader these records and the components of scenarios.h. Once, at start-up.
void add_bundle_types();

}  // namespace Zandory
