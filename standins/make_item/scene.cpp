/*
 * Works out where each primitive of a glTF scene stands. The parents of all nodes are recorded
 * first, which also checks the children's indices; then the tree is walked from the scene's roots,
 * and each mesh met on the way adds its primitives. A rigid primitive gets its node's matrix to
 * the scene, a skinned one a blend of its joints' matrices for each vertex. The results point into
 * the loaded file, so that must outlive them.
 */
#include "scene.h"

#include <glm/gtc/type_ptr.hpp>

namespace Content {
namespace {

using Zandory::element;
using Zandory::require;

// The node's matrix to its parent's space. A node has either 16 numbers, column by column as glm
// stores them, or separate parts, of which the scale acts first, then the rotation, then the
// translation.
glm::mat4 local(const tinygltf::Node& node) {
  if (node.matrix.size() == 16) {
    glm::mat4 matrix;
    for (int i = 0; i < 16; ++i) glm::value_ptr(matrix)[i] = static_cast<float>(node.matrix[i]);
    return matrix;
  }
  const auto vector = [](const std::vector<double>& values, glm::vec3 otherwise) {
    return values.size() == 3 ? glm::vec3(values[0], values[1], values[2]) : otherwise;
  };
  const std::vector<double>& r = node.rotation;
  glm::quat turn(1, 0, 0, 0);
  // The file stores x, y, z, w, while glm's constructor takes w first. A rotation of length 0
  // cannot be normalised and leaves the node unturned.
  if (r.size() == 4 && glm::length(glm::vec4(r[0], r[1], r[2], r[3])) > 0) {
    turn = glm::normalize(glm::quat(static_cast<float>(r[3]), static_cast<float>(r[0]), static_cast<float>(r[1]),
                                    static_cast<float>(r[2])));
  }
  return glm::translate(glm::mat4(1), vector(node.translation, glm::vec3(0))) * glm::mat4_cast(turn) *
         glm::scale(glm::mat4(1), vector(node.scale, glm::vec3(1)));
}

class Scene {
 public:
  explicit Scene(Zandory::Gltf& gltf) : gltf_(gltf), nodes_(gltf.file.nodes), parents_(nodes_.size(), -1) {
    for (int node = 0; node < std::ssize(nodes_); ++node) {
      for (const int child : nodes_[node].children) {
        // Called for its check alone: it must come before parents_[child] is written, and it lets
        // visit index the children directly.
        element(nodes_, child, "node");
        // exchange gives back the earlier parent, which is -1 for a child not met before. A child
        // listed twice by one node is refused too.
        require(std::exchange(parents_[child], node) < 0, "a node has two parents");
      }
    }
  }

  // Moves the result out of placed_, so it is meant for one call on each Scene.
  std::vector<Placed> placed() {
    std::vector<int> roots;
    if (gltf_.file.scenes.empty()) {
      for (int node = 0; node < std::ssize(nodes_); ++node) {
        if (parents_[node] < 0) roots.push_back(node);
      }
    } else {
      // Where the file names no default scene the index is negative, and the first scene is taken.
      roots = element(gltf_.file.scenes, std::max(gltf_.file.defaultScene, 0), "scene").nodes;
    }
    for (const int root : roots) visit(element(nodes_, root, "node"), 0);
    return std::move(placed_);
  }

 private:
  /// From the node's space to the scene's.
  glm::mat4 world(int index) const {
    glm::mat4 matrix(1);
    for (std::size_t steps = 0; index >= 0; index = parents_[index], ++steps) {
      // A path up to the root has at most as many nodes as the file. With 3 nodes, a fourth step
      // can only come from a loop.
      require(steps < nodes_.size(), "its nodes form a cycle");
      // Each ancestor is multiplied on the left: a child c of p under the root r ends as r * p *
      // c.
      matrix = local(element(nodes_, index, "node")) * matrix;
    }
    return matrix;
  }

  void visit(const tinygltf::Node& node, std::size_t depth) {
    require(depth < nodes_.size(), "its nodes form a cycle");
    if (node.mesh >= 0) {
      for (const tinygltf::Primitive& primitive : element(gltf_.file.meshes, node.mesh, "mesh").primitives) {
        placed_.push_back({&primitive, matrices(node, primitive)});
      }
    }
    for (const int child : node.children) visit(nodes_[child], depth + 1);
  }

  std::vector<glm::mat4> matrices(const tinygltf::Node& node, const tinygltf::Primitive& primitive) const {
    const auto attribute = primitive.attributes.find("JOINTS_0");
    // The index is found from the node's address, so node must be an element of nodes_ and never a
    // copy.
    if (node.skin < 0 || attribute == primitive.attributes.end()) return {world(int(&node - nodes_.data()))};

    const tinygltf::Skin& skin = element(gltf_.file.skins, node.skin, "skin");
    std::vector<glm::mat4> holds;
    std::vector<float> binds;
    if (skin.inverseBindMatrices >= 0) binds = gltf_.numbers(skin.inverseBindMatrices, 16);
    require(binds.empty() || binds.size() / 16 >= skin.joints.size(), "a skin has too few inverse bind matrices");
    for (std::size_t joint = 0; joint < skin.joints.size(); ++joint) {
      // The inverse bind matrix takes a vertex to the joint's space, and the joint's world matrix
      // from there to the scene. The mesh node's own matrix plays no part, as glTF has it for
      // skins.
      holds.push_back(world(skin.joints[joint]) * (binds.empty() ? glm::mat4(1) : glm::make_mat4(&binds[16 * joint])));
    }

    require(primitive.attributes.contains("WEIGHTS_0"), "a mesh with a skin has no weights");
    const std::vector<std::uint32_t> joints = gltf_.integers(attribute->second, 4);
    const std::vector<float> weights = gltf_.numbers(primitive.attributes.at("WEIGHTS_0"), 4);
    require(joints.size() == weights.size(), "the attributes of a primitive differ in length");
    std::vector<glm::mat4> blended(joints.size() / 4, glm::mat4(0));
    for (std::size_t vertex = 0; vertex < blended.size(); ++vertex) {
      // Negative weights count as none, and the rest are divided by their sum: 2, 1, 1, 0 become
      // 0.5, 0.25, 0.25, 0.
      const glm::vec4 shares = glm::max(glm::make_vec4(&weights[4 * vertex]), 0.0f);
      const float total = glm::dot(shares, glm::vec4(1));
      for (int slot = 0; slot < 4; ++slot) {
        const std::uint32_t joint = joints[4 * vertex + slot];
        // All four slots are checked, even those with no weight, because holds is indexed for each
        // of them.
        require(joint < holds.size(), "a vertex names a joint out of range");
        // A vertex that follows no joint follows its first, as the engine takes it.
        blended[vertex] += holds[joint] * (total > 0 ? shares[slot] / total : slot == 0 ? 1.0f : 0.0f);
      }
    }
    return blended;
  }

  Zandory::Gltf& gltf_;
  // Declared before parents_, whose size is taken from it during construction.
  const std::vector<tinygltf::Node>& nodes_;
  std::vector<int> parents_;
  std::vector<Placed> placed_;
};

}  // namespace

std::vector<Placed> placed_primitives(Zandory::Gltf& gltf) { return Scene(gltf).placed(); }

}  // namespace Content
