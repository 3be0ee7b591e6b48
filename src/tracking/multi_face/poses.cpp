/*
 * Turns a pose asset into work lists for an avatar: which eye objects to rotate, and which mesh
 * shapes get which weight. Building the lists changes nothing on the avatar; the caller applies
 * them. Meshes are matched to pose data by words in their object names, with case ignored.
 */
#include "tracking/multi_face/poses.h"

#include "assets/bundle_cache.h"
#include "framework/path.h"

namespace Zandory {

std::shared_ptr<QuibPhotoAsset> load_pose(const std::string& abPath) {
  auto pose =
      QFrame::ResourceManager::instance().LoadAsset<QuibPhotoAsset>(abPath, QFrame::Path::GetFileName(abPath, true));
  if (!pose) log_error("PlayQuibPhotoiAnim quibPhotoAsse is null");
  return pose;
}

std::vector<float> QuibPhotoAsset::*weights_for(const SkinnedRenderer& mesh) {
  static constexpr std::pair<const char*, std::vector<float> QuibPhotoAsset::*> lists[] = {
      {"head", &QuibPhotoAsset::headBlendData},       {"eyelash", &QuibPhotoAsset::eyeLashBlendData},
      {"eyebrow", &QuibPhotoAsset::eyeBrowBlendData}, {"teeth", &QuibPhotoAsset::teethBlendData},
      {"tongue", &QuibPhotoAsset::tongueBlendData},   {"eyep", &QuibPhotoAsset::eyeShapeBlendData}};
  const std::string name = lower_case(mesh.object().name);
  // The first matching word in table order wins, so a mesh named Head_Teeth gets the head's list.
  for (const auto& [word, list] : lists) {
    if (mesh.shape_count() > 0 && contains(name, word)) return list;
  }
  return nullptr;
}

std::vector<PosedEye> posed_eyes(Object& avatar, const QuibPhotoAsset& pose) {
  std::vector<PosedEye> eyes;
  for (const Ref<Renderer>& mesh : avatar.all_below<Renderer>()) {
    const std::string name = lower_case(mesh->object().name);
    const bool left = contains(name, "eyes_l");
    if (left || contains(name, "eyes_r"))
      eyes.push_back({mesh->object(), left ? pose.leftEyeRotation : pose.rightEyeRotation});
  }
  return eyes;
}

std::vector<PosedShape> posed_shapes(Object& avatar, const QuibPhotoAsset& pose) {
  std::vector<PosedShape> shapes;
  for (const Ref<SkinnedRenderer>& mesh : avatar.all_below<SkinnedRenderer>()) {
    const auto list = weights_for(*mesh);
    // Stops at the shorter of the two: with 52 shapes and 40 weights, the last 12 shapes get no
    // entry. A mesh without a list gets none at all.
    for (int shape = 0; list && shape < mesh->shape_count() && shape < std::ssize(pose.*list); ++shape) {
      shapes.push_back({mesh, shape, (pose.*list)[shape]});
    }
  }
  return shapes;
}

void replace_prop(Ref<Object>& prop, const std::shared_ptr<Template>& next, Object& parent) {
  // Checked before the old prop goes, so that a missing template leaves it standing.
  if (!next) return log_error("PlayQuibPhotoiAnim quibPhotoAsse asset prop is null");
  take_away(prop);
  prop = next->instantiate(parent);
  // The rotation stays as instantiated; a caller that needs another sets it afterwards.
  prop->transform.local_position = Vec3(0);
  prop->transform.local_scale = Vec3(1);
}

void take_away(Ref<Object>& object) {
  if (!object) return;
  object->set_active(false);
  std::exchange(object, nullptr)->destroy();
}

}  // namespace Zandory
