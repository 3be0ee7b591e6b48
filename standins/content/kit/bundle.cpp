/*
 * Collects nodes, textures, clips and a table of assets in vectors, and refers to them by their
 * position there. Nodes form templates, trees whose root has no parent, and names are looked up
 * within one template. A rigged mesh becomes a root with its joints below it. The write_ functions
 * at the end each fill a fresh bundle with one asset and write it out.
 */
#include "kit/bundle.h"

#include <set>

#include "kit/skeleton.h"

namespace Content {

int Bundle::add(Node node) {
  if (node.mesh) {
    for (const Primitive& primitive : node.mesh->primitives) {
      // Textures are entered while the node still holds its mesh, before it is moved into the
      // list.
      for (const auto& [property, image] : primitive.material.textures) add_texture(image);
    }
  }
  nodes_.push_back(std::move(node));
  return static_cast<int>(nodes_.size()) - 1;
}

int Bundle::root_of(int index) const { return nodes_[index].parent ? root_of(*nodes_[index].parent) : index; }

// With several nodes of that name in the template, the one added first wins.
int Bundle::find(int within, const std::string& name) const {
  for (int i = 0; i < std::ssize(nodes_); ++i) {
    if (nodes_[i].name == name && root_of(i) == root_of(within)) return i;
  }
  throw std::runtime_error("no node is named " + name);
}

mat4 Bundle::world(int index) const {
  const Node& node = nodes_[index];
  return (node.parent ? world(*node.parent) : mat4(1)) * placement(node.position, node.rotation, node.scale);
}

// Joints are added in the skeleton's order, and find throws if a wanted parent is not there yet,
// so the skeleton must list parents before their children.
void Bundle::add_joints(int parent, const std::function<bool(const std::string&)>& wanted, bool with_springs) {
  for (const Joint& next : skeleton()) {
    if (!wanted(next.name)) continue;
    Node node{next.name, parent, next.position};
    if (!next.parent.empty() && wanted(next.parent)) {
      node.parent = find(parent, next.parent);
      // Joint positions share one space while a node's is relative to its parent: a joint at
      // height 1.5 under one at 1.4 gets 0.1. A joint whose parent is not wanted hangs from
      // `parent` and keeps its full position.
      node.position -= joint(next.parent).position;
    }
    if (next.springs && with_springs) {
      node.components.push_back({{"type", "SpringBone"}, {"stiffness", 0.12}, {"damping", 0.25}, {"limit", 20}});
    }
    add(std::move(node));
  }
}

void Bundle::add_skeleton(int parent, const std::string& top) {
  // Climbs from a joint towards the root until it meets `top` or runs out of parents. `top` itself
  // counts as below.
  const auto is_below_top = [&](std::string name) {
    while (!name.empty() && name != top) name = joint(name).parent;
    return name == top;
  };
  add_joints(parent, is_below_top, true);
}

int Bundle::add_rigged(const std::string& name, Mesh mesh) {
  std::set<std::string> needed;
  for (const Vertex& vertex : mesh.vertices) {
    for (const Influence& influence : vertex.weights) {
      // Takes the joint and its ancestors, and stops at the first one already in the set, since
      // that one's ancestors went in with it.
      for (std::string up = influence.joint; !up.empty() && needed.insert(up).second;) up = joint(up).parent;
    }
  }
  // The mesh is moved away here, so its joints have to be gathered before. The root must exist
  // before add_joints can hang joints from it.
  const int root = add({.name = name, .mesh = std::move(mesh)});
  add_joints(
      root, [&](const std::string& candidate) { return needed.contains(candidate); }, false);
  return root;
}

int Bundle::add_worn(const std::string& name, Mesh mesh) {
  return list_template(name, add_rigged(name, std::move(mesh)));
}

// An equal image gets the index it already has, so asking again for the same one adds nothing.
int Bundle::add_texture(const Image& image) {
  auto found = std::ranges::find(textures_, image);
  // The insertion can move the vector's storage, so `found` is taken anew from its result.
  if (found == textures_.end()) found = textures_.insert(found, image);
  return static_cast<int>(found - textures_.begin());
}

int Bundle::add_clip(Clip clip) {
  clips_.push_back(std::move(clip));
  return static_cast<int>(clips_.size()) - 1;
}

// `key` is the field that carries the index, such as "node" for a template.
int Bundle::list(const std::string& name, const char* type, const char* key, int index) {
  assets_.push_back({{"name", name}, {"type", type}, {key, index}});
  return index;
}

int Bundle::list_template(const std::string& name, int node) { return list(name, "template", "node", node); }
int Bundle::list_texture(const std::string& name, int texture) { return list(name, "texture", "texture", texture); }
int Bundle::list_clip(const std::string& name, int clip) { return list(name, "clip", "animation", clip); }

void Bundle::list_record(const std::string& name, const std::string& record, Json fields) {
  assets_.push_back({{"name", name}, {"type", "record"}, {"record", record}, {"fields", std::move(fields)}});
}

void write_worn(const std::filesystem::path& path, Mesh mesh) {
  Bundle bundle;
  bundle.add_worn(path.stem(), std::move(mesh));
  bundle.write(path);
}

void write_texture(const std::filesystem::path& path, const Image& image) {
  Bundle bundle;
  bundle.list_texture(path.stem(), bundle.add_texture(image));
  bundle.write(path);
}

void write_clip(const std::filesystem::path& path, Clip clip) {
  Bundle bundle;
  bundle.list_clip(path.stem(), bundle.add_clip(std::move(clip)));
  bundle.write(path);
}

}  // namespace Content
