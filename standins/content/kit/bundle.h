// Writing bundles, as docs/bundles.md describes them. Nodes, textures and clips are referred to by index.
#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>

#include "kit/clip.h"
#include "kit/mesh.h"

namespace Content {

using Json = nlohmann::json;

inline Json to_json(vec3 v) { return {v.x, v.y, v.z}; }
inline Json to_json(quat q) { return {q.x, q.y, q.z, q.w}; }

struct Node {
  std::string name;
  std::optional<int> parent;
  vec3 position{};
  quat rotation = no_turn;
  vec3 scale{1};
  // One with weights is skinned to the nodes of those names in the same template, and is modelled in the template's
  // space. Any other is modelled in the node's.
  std::optional<Mesh> mesh;
  std::vector<Json> components;  // each {{"type", …}, {field, …}}
  bool active = true;
  std::optional<float> camera;  // the vertical field of view, in degrees
};

class Bundle {
 public:
  // A parent must be added before its children.
  int add(Node node);
  Node& node(int index) { return nodes_.at(index); }
  // The node of that name in the template that `within` belongs to; throws if there is none.
  int find(int within, const std::string& name) const;
  // From the node's space to that of its template's parent.
  mat4 world(int index) const;

  // Adds the skeleton from the joint `top` down, with its spring bones, below a node.
  void add_skeleton(int parent, const std::string& top = "hips");
  // Adds a root with the mesh, and below it the joints of the skeleton that the mesh needs.
  int add_rigged(const std::string& name, Mesh mesh);
  // The same, listed as a template of that name: a whole item for a mesh part.
  int add_worn(const std::string& name, Mesh mesh);
  int add_texture(const Image& image);
  // A track moves the first node of its name; for a name that no node has, a stand-in is written.
  int add_clip(Clip clip);

  // These enter an asset in the table, and those with an index return it.
  int list_template(const std::string& name, int node);
  int list_texture(const std::string& name, int texture);
  int list_clip(const std::string& name, int clip);
  void list_record(const std::string& name, const std::string& record, Json fields);

  void write(const std::filesystem::path& path) const;

 private:
  friend class GltfWriter;
  int list(const std::string& name, const char* type, const char* key, int index);
  int root_of(int index) const;
  void add_joints(int parent, const std::function<bool(const std::string&)>& wanted, bool with_springs);

  std::vector<Node> nodes_;
  std::vector<Image> textures_;
  std::vector<Clip> clips_;
  std::vector<Json> assets_;
};

// Write a bundle whose only asset is named as the file.
void write_worn(const std::filesystem::path& path, Mesh mesh);
void write_texture(const std::filesystem::path& path, const Image& image);
void write_clip(const std::filesystem::path& path, Clip clip);

}  // namespace Content
