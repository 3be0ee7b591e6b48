#pragma once

#include <memory>
#include <string>
#include <vector>

#include "assets/bundle_records.h"
#include "platform/render/skinned_renderer.h"

// What the multi-face mode and the posed renderer both do with a `QuibPhotoAsset`.
namespace Zandory {

/// The pose named like its bundle file; null, logged, when there is none.
std::shared_ptr<QuibPhotoAsset> load_pose(const std::string& abPath);

/// Which of a pose's lists is a mesh's, by the mesh's name; null for one that has none.
std::vector<float> QuibPhotoAsset::*weights_for(const SkinnedRenderer& mesh);

struct PosedEye {
  Ref<Object> eye;
  Quat rotation;
};

struct PosedShape {
  Ref<SkinnedRenderer> mesh;
  int shape;
  float weight;
};

// What a pose asks of an avatar, which may be hidden.
std::vector<PosedEye> posed_eyes(Object& avatar, const QuibPhotoAsset& pose);
std::vector<PosedShape> posed_shapes(Object& avatar, const QuibPhotoAsset& pose);

/// A posed avatar is turned so to face the camera, and its prop is not: a prop is made to stand unturned beside an
/// avatar that is.
inline constexpr Vec3 turned_to_camera{0, 180, 0};

/// Replaces `prop` by an instance of `next` at the origin of `parent`. Without a template, it logs and changes nothing.
void replace_prop(Ref<Object>& prop, const std::shared_ptr<Template>& next, Object& parent);

/// Hides an object, destroys it, and clears the handle.
void take_away(Ref<Object>& object);

}  // namespace Zandory
