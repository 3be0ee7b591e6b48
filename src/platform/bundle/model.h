#pragma once

#include <optional>
#include <stdexcept>

#include "platform/animation/clip.h"
#include "platform/core/json.h"
#include "platform/core/template.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

// The inside of a bundle, shared by the files of this folder.
namespace Zandory {

struct BundleError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

inline void require(bool condition, const char* problem) {
  if (!condition) throw BundleError(problem);
}

/// The element that an index from the file names.
template <class List>
auto& element(List& list, int index, const char* kind) {
  if (index < 0 || index >= std::ssize(list)) {
    throw BundleError(std::string("there is no ") + kind + " " + std::to_string(index));
  }
  return list[index];
}

/// From glTF's right-handed space to the engine's.
inline Vec3 mirrored(Vec3 v) { return {-v.x, v.y, v.z}; }
inline Quat mirrored(Quat q) { return {q.w, q.x, -q.y, -q.z}; }

/// A glTF file, checked and in the engine's own types. Its nodes are trees of bounded depth.
struct Model {
  struct Lens {
    float field_of_view = 60;
    std::optional<float> orthographic_size;
    float near_clip = 0.1f;
    float far_clip = 1000;
  };

  struct Node {
    /// Unlike any other in its tree.
    std::string name;
    Vec3 position{0};
    Quat rotation = no_rotation;
    Vec3 scale{1};
    std::optional<int> parent;
    std::vector<int> children;
    std::shared_ptr<const Mesh> mesh;
    /// Indices into `materials`, one for each part of the mesh.
    std::vector<int> materials;
    std::vector<float> weights;
    std::optional<Lens> lens;
    JsonValue extras;
  };

  std::vector<Node> nodes;
  std::vector<std::shared_ptr<Texture>> textures;
  std::vector<std::shared_ptr<Material>> materials;
  std::vector<std::shared_ptr<Clip>> clips;
  /// The top nodes of the file's scene.
  std::vector<int> scene;
  JsonValue extras;
};

/// Throws for a file that is not sound.
std::shared_ptr<const Model> read_model(ByteView glb);

/// A top node and all below it.
std::shared_ptr<Template> node_template(const std::shared_ptr<const Model>& model, int node);
/// The whole scene under one root, which plays the first clip in a loop.
std::shared_ptr<Template> scene_template(const std::shared_ptr<const Model>& model, const std::string& name);

}  // namespace Zandory
