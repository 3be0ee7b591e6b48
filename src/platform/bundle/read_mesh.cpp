/*
 * Merges the primitives of a glTF mesh into one Mesh, with shared vertex and index arrays and one
 * part per primitive. Constructing a Vertices appends the vertices of a primitive, with their skin
 * and morph offsets, and add_triangles then appends its indices, shifted to where those vertices
 * begin. The joints and shapes must be in the MeshData before the first Vertices is made, because
 * it checks the primitive against them. Positions and normals are mirrored along x on the way in,
 * which also decides the order of the cross product for computed normals.
 */
#include <algorithm>
#include <numeric>

#include "platform/bundle/gltf.h"

namespace Zandory {
namespace {

using Attributes = std::map<std::string, int>;

/// The vertices of one primitive, as they are appended to a mesh.
class Vertices {
 public:
  Vertices(Gltf& gltf, const tinygltf::Primitive& primitive, MeshData& mesh)
      : gltf_(gltf), attributes_(primitive.attributes), mesh_(mesh), first(mesh.vertices.size()) {
    require(attributes_.contains("POSITION"), "a primitive has no positions");
    // The positions set `count`, so they are read before the other attributes, which read()
    // compares with it.
    const std::vector<float> positions = gltf.numbers(attributes_.at("POSITION"), 3);
    count = positions.size() / 3;
    gltf.spend(count * (sizeof(Vertex) + sizeof(VertexDetail)));
    mesh.vertices.resize(first + count);
    mesh.details.resize(first + count);

    const std::vector<float> normals = read(attributes_, "NORMAL", 3);
    for (std::size_t i = 0; i < count; ++i) mesh.vertices[first + i] = {vector(positions, i), vector(normals, i)};
    read_surface();
    if (!mesh.joints.empty()) read_skin();
    // The list of shapes comes from the first primitive, so a later one with more targets would
    // write past it.
    require(primitive.targets.size() == mesh.shapes.size(), "the primitives of a mesh differ in their morph targets");
    for (std::size_t shape = 0; shape < mesh.shapes.size(); ++shape) read_shape(primitive.targets[shape], shape);
  }

 private:
  /// Empty when the attribute is absent.
  std::vector<float> read(const Attributes& attributes, const char* name, int width) {
    const auto found = attributes.find(name);
    if (found == attributes.end()) return {};
    std::vector<float> values = gltf_.numbers(found->second, width);
    require(values.size() == count * width, "the attributes of a primitive differ in length");
    return values;
  }

  static Vec3 vector(const std::vector<float>& values, std::size_t i) {
    return values.empty() ? Vec3(0) : mirrored(Vec3(values[3 * i], values[3 * i + 1], values[3 * i + 2]));
  }

  void read_surface() {
    const std::vector<float> uv = read(attributes_, "TEXCOORD_0", 2);
    // Colours may have three or four channels, and numbers() accepts just the width it is given,
    // so the accessor's type is looked up first. With three, alpha keeps its default.
    const bool rgb = attributes_.contains("COLOR_0") &&
                     element(gltf_.file.accessors, attributes_.at("COLOR_0"), "accessor").type == TINYGLTF_TYPE_VEC3;
    const int channels = rgb ? 3 : 4;
    const std::vector<float> colors = read(attributes_, "COLOR_0", channels);
    for (std::size_t i = 0; i < count; ++i) {
      VertexDetail& detail = mesh_.details[first + i];
      if (!uv.empty()) detail.uv = {uv[2 * i], 1 - uv[2 * i + 1]};  // glTF's pictures start at the top.
      for (int c = 0; c < channels && !colors.empty(); ++c) {
        // Adding 0.5 makes the cast round: 0.5 * 255 + 0.5 is 128.
        detail.color[c] = static_cast<std::uint8_t>(std::clamp(colors[channels * i + c], 0.0f, 1.0f) * 255 + 0.5f);
      }
    }
  }

  void read_skin() {
    const std::vector<float> joints = read(attributes_, "JOINTS_0", 4);
    const std::vector<float> weights = read(attributes_, "WEIGHTS_0", 4);
    require(!joints.empty() && !weights.empty(), "a mesh with a skin has no joints or weights");
    for (std::size_t i = 0; i < count; ++i) {
      VertexDetail& detail = mesh_.details[first + i];
      for (int slot = 0; slot < 4; ++slot) {
        const float joint = joints[4 * i + slot];
        // Tested as a float, before the cast to a byte could wrap a number that is too large or
        // negative.
        require(joint >= 0 && joint < static_cast<float>(mesh_.joints.size()), "a vertex names a joint out of range");
        detail.joints[slot] = static_cast<std::uint8_t>(joint);
        detail.weights[slot] = std::max(weights[4 * i + slot], 0.0f);
      }
      const float sum = glm::dot(detail.weights, Vec4(1));
      // Weights of (2, 1, 1, 0) become (0.5, 0.25, 0.25, 0). If all are zero the vertex follows
      // its first joint alone, which avoids a division by zero.
      detail.weights = sum > 0 ? detail.weights / sum : Vec4(1, 0, 0, 0);
    }
  }

  void read_shape(const Attributes& target, std::size_t shape) {
    const std::vector<float> positions = read(target, "POSITION", 3);
    const std::vector<float> normals = read(target, "NORMAL", 3);
    if (positions.empty() && normals.empty()) return;
    for (std::size_t i = 0; i < count; ++i) {
      const Vertex by{vector(positions, i), vector(normals, i)};
      // Only vertices that the shape changes are stored, each with its index in the whole mesh, so
      // a shape's list may be short or empty.
      if (by.position == Vec3(0) && by.normal == Vec3(0)) continue;
      mesh_.shapes[shape].offsets.push_back({static_cast<std::uint32_t>(first + i), by});
    }
  }

  Gltf& gltf_;
  const Attributes& attributes_;
  MeshData& mesh_;

 public:
  const std::size_t first;
  std::size_t count = 0;
};

void add_triangles(Gltf& gltf, const tinygltf::Primitive& primitive, const Vertices& vertices, MeshData& mesh) {
  require(primitive.mode == TINYGLTF_MODE_TRIANGLES, "a primitive is not made of triangles");
  std::vector<std::uint32_t> indices;
  if (primitive.indices >= 0) {
    indices = gltf.integers(primitive.indices, 1);
  } else {
    // Only this branch charges the budget itself; integers() has done so for the indices it
    // returns.
    gltf.spend(vertices.count * sizeof(std::uint32_t));
    indices.resize(vertices.count);
    std::iota(indices.begin(), indices.end(), 0);
  }
  require(indices.size() % 3 == 0, "a primitive has part of a triangle");
  for (std::uint32_t& index : indices) {
    // Checked while still relative to the primitive, then shifted: with 100 vertices before it,
    // index 2 becomes 102.
    require(index < vertices.count, "a triangle names a vertex out of range");
    index += vertices.first;
  }
  // Must come before the insert, while the size of `mesh.indices` is still this part's start.
  // After 300 indices, a part of 36 is {300, 36}.
  mesh.parts.push_back({static_cast<std::uint32_t>(mesh.indices.size()), static_cast<std::uint32_t>(indices.size())});
  mesh.indices.insert(mesh.indices.end(), indices.begin(), indices.end());

  // Without given normals the vertices start at zero, and each triangle adds its direction to its
  // three corners.
  if (primitive.attributes.contains("NORMAL")) return;
  for (std::size_t i = 0; i < indices.size(); i += 3) {
    Vertex &a = mesh.vertices[indices[i]], &b = mesh.vertices[indices[i + 1]], &c = mesh.vertices[indices[i + 2]];
    // Mirroring turns the winding round, so c comes before b. A glTF triangle (0,0,0), (1,0,0),
    // (0,1,0) faces +z; here b is (-1,0,0), and c × b still gives (0,0,1).
    const Vec3 facing = glm::cross(c.position - a.position, b.position - a.position);
    // A triangle without area has no direction, and normalizing zero would put NaN into its
    // corners.
    if (glm::length(facing) == 0) continue;
    for (Vertex* corner : {&a, &b, &c}) corner->normal += glm::normalize(facing);
  }
}

}  // namespace

std::vector<std::string> shape_names(const tinygltf::Mesh& mesh) {
  const JsonValue extras = extras_of(mesh);
  const JsonValue given = extras.contains("targetNames") ? extras["targetNames"] : JsonValue::array();
  require(given.is_array() || given.is_null(), "the names of a mesh's morph targets are not a list");
  std::vector<std::string> names;
  for (std::size_t i = 0; !mesh.primitives.empty() && i < mesh.primitives.front().targets.size(); ++i) {
    // A null list has size 0. With three targets and the names ["a"], the result is "a", "1", "2";
    // names beyond the targets are ignored.
    if (i >= given.size()) {
      names.push_back(std::to_string(i));
    } else {
      require(given.at(i).is_string(), "a morph target's name is not a text");
      names.push_back(given.at(i).get<std::string>());
    }
  }
  return names;
}

std::shared_ptr<const Mesh> read_mesh(Gltf& gltf, const tinygltf::Mesh& source, std::vector<Joint> joints) {
  MeshData data{.joints = std::move(joints)};
  for (std::string& name : shape_names(source)) data.shapes.push_back({std::move(name)});

  // Primitives that differ only in their material and triangles share their vertices.
  std::optional<Vertices> vertices;
  const tinygltf::Primitive* previous = nullptr;
  for (const tinygltf::Primitive& primitive : source.primitives) {
    // Compared with the primitive just before, so equal ones are shared only when they stand next
    // to each other; in the order A, B, A the vertices of A are stored twice.
    if (!previous || previous->attributes != primitive.attributes || previous->targets != primitive.targets) {
      vertices.emplace(gltf, primitive, data);
    }
    add_triangles(gltf, primitive, *vertices, data);
    previous = &primitive;
  }
  auto mesh = std::make_shared<Mesh>(std::move(data));
  mesh->name = source.name;
  return mesh;
}

}  // namespace Zandory
