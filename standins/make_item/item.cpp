/*
 * Turns a binary glTF into an item bundle: a single skinned mesh in which each vertex follows one
 * joint. The materials' looks are collected first, then each placed primitive is read into a part
 * of its own, standing in the scene's space. Only when the last part is read is the bounding box
 * known, and with it the scale and the offset, so a second pass moves the vertices, settles their
 * colours and appends them to the shared mesh. A model that breaks a rule on the way ends in an
 * exception, and no half-made item is returned.
 */
#include "item.h"

#include <glm/gtc/type_ptr.hpp>
#include <numeric>

#include "scene.h"

namespace Content {
namespace {

using Zandory::element;
using Zandory::require;

/// A model's material as an item keeps it: its base colour picture as stored, and its base colour factor, which
/// the item's vertex colours take on.
struct Look {
  Material material;
  vec4 factor{1};
};

/// The model's base colour pictures and factors.
class Pictures {
 public:
  explicit Pictures(Zandory::Gltf& gltf) : gltf_(gltf), images_(gltf.file.images.size()) {}

  /// The look that each of the model's materials becomes.
  std::vector<Look> looks(const std::string& shader) {
    std::vector<Look> looks;
    for (const tinygltf::Material& source : gltf_.file.materials) {
      // The reference holds only within this turn of the loop, since the next emplace_back may
      // move the looks.
      Look& look = looks.emplace_back(Look{Material{shader}});
      const tinygltf::PbrMetallicRoughness& base = source.pbrMetallicRoughness;
      const int texture = base.baseColorTexture.index;
      // A negative index means that the material has no picture, and _MainTex is then left unset.
      if (texture >= 0) look.material.textures["_MainTex"] = picture(element(gltf_.file.textures, texture, "texture"));
      require(base.baseColorFactor.size() == 4, "a material's base colour factor is not four numbers");
      // The factor is narrowed from double and held to 0..1, so 1.5 becomes 1.
      for (int c = 0; c < 4; ++c) look.factor[c] = glm::clamp(static_cast<float>(base.baseColorFactor[c]), 0.f, 1.f);
    }
    return looks;
  }

 private:
  // Copies an image out of the file at its first use. Its slot in images_ is null until then, and
  // textures with the same source share the one string afterwards.
  Image picture(const tinygltf::Texture& texture) {
    Image& image = element(images_, texture.source, "image");
    if (image) return image;
    const Zandory::ByteView bytes = gltf_.view(gltf_.file.images[texture.source].bufferView);
    image = std::make_shared<const std::string>(bytes.begin(), bytes.end());
    require(image->starts_with("\x89PNG") || image->starts_with("\xFF\xD8"), "a picture is neither PNG nor JPEG");
    return image;
  }

  Zandory::Gltf& gltf_;
  std::vector<Image> images_;
};

/// glTF's vertex colours and factors are linear; a bundle's vertex colours are as they show on screen.
vec4 on_screen(vec4 linear) { return {glm::pow(vec3(linear), vec3(1 / 2.2f)), linear.a}; }

/// One primitive's vertices as read, in the scene's space turned about the vertical.
struct Part {
  std::vector<Vertex> vertices;
  std::vector<glm::uvec3> triangles;
  // Negative when the primitive names no material; make_item then takes a plain look.
  int material;
};

// Reads one primitive at a time. read sets attributes_ and count_, and the private methods depend
// on both, so they must not be called before it has done so.
class Reader {
 public:
  Reader(Zandory::Gltf& gltf, const Placing& placing)
      : gltf_(gltf), turn_(glm::rotate(glm::mat4(1), glm::radians(placing.turn), vec3(0, 1, 0))) {}

  Part read(const Placed& placed) {
    const tinygltf::Primitive& primitive = *placed.primitive;
    require(primitive.mode == TINYGLTF_MODE_TRIANGLES, "a primitive is not made of triangles");
    attributes_ = &primitive.attributes;
    require(attributes_->contains("POSITION"), "a primitive has no positions");
    const std::vector<float> positions = gltf_.numbers(attributes_->at("POSITION"), 3);
    // The positions come first because their number is what every other attribute, matrix and
    // index is checked against.
    count_ = positions.size() / 3;
    require(placed.matrices.size() == 1 || placed.matrices.size() == count_,
            "the attributes of a primitive differ in length");
    const std::vector<float> normals = numbers("NORMAL", 3), uv = numbers("TEXCOORD_0", 2);
    // Colours may come with three channels or four. With three, the alpha stays as Vertex sets it
    // by default.
    const bool rgb = attributes_->contains("COLOR_0") &&
                     element(gltf_.file.accessors, attributes_->at("COLOR_0"), "accessor").type == TINYGLTF_TYPE_VEC3;
    const int channels = rgb ? 3 : 4;
    const std::vector<float> colors = numbers("COLOR_0", channels);

    Part part{.vertices = std::vector<Vertex>(count_), .material = primitive.material};
    for (std::size_t i = 0; i < count_; ++i) {
      Vertex& vertex = part.vertices[i];
      // The turn stands on the left, so it is applied last, about the scene's vertical and not the
      // node's own.
      const glm::mat4 matrix = turn_ * placed.matrix(i);
      vertex.position = matrix * glm::vec4(glm::make_vec3(&positions[3 * i]), 1);
      // A scale that differs between axes turns a surface's normal otherwise than its points.
      const glm::mat3 for_normals = glm::transpose(glm::inverse(glm::mat3(matrix)));
      if (!normals.empty()) vertex.normal = for_normals * glm::make_vec3(&normals[3 * i]);
      if (!uv.empty()) vertex.uv = glm::make_vec2(&uv[2 * i]);
      for (int c = 0; c < channels && !colors.empty(); ++c) vertex.color[c] = colors[channels * i + c];
    }
    part.triangles = triangles(primitive);
    // A mirroring matrix turns a triangle's front to its back; the order of its corners is reversed to keep it.
    for (glm::uvec3& t : part.triangles) {
      // The first corner's matrix decides for the whole triangle. A scale of -1 along x has the
      // determinant -1, so the corners (0, 1, 2) become (0, 2, 1). turn_ is a pure rotation and
      // cannot change the sign.
      if (glm::determinant(glm::mat3(placed.matrix(t.x))) < 0) std::swap(t.y, t.z);
    }
    // This waits until the corners are in their final order, because the sign of the cross product
    // depends on it.
    if (normals.empty()) face_normals(part);
    return part;
  }

 private:
  /// Empty when the attribute is absent.
  std::vector<float> numbers(const char* name, int width) {
    const auto found = attributes_->find(name);
    if (found == attributes_->end()) return {};
    std::vector<float> values = gltf_.numbers(found->second, width);
    // With 10 vertices, texture coordinates must come to 20 numbers; read then indexes them
    // without another check.
    require(values.size() == count_ * width, "the attributes of a primitive differ in length");
    return values;
  }

  std::vector<glm::uvec3> triangles(const tinygltf::Primitive& primitive) {
    std::vector<std::uint32_t> indices(count_);
    std::iota(indices.begin(), indices.end(), 0);
    // Without indices the vertices are taken in order: six of them make the triangles (0, 1, 2)
    // and (3, 4, 5).
    if (primitive.indices >= 0) indices = gltf_.integers(primitive.indices, 1);
    require(indices.size() % 3 == 0, "a primitive has part of a triangle");
    // read and face_normals use the corners as subscripts unchecked, so an index out of range has
    // to stop here.
    require(std::ranges::all_of(indices, [&](std::uint32_t index) { return index < count_; }),
            "a triangle names a vertex out of range");
    std::vector<glm::uvec3> triangles;
    for (std::size_t i = 0; i < indices.size(); i += 3) triangles.push_back(glm::make_vec3(&indices[i]));
    return triangles;
  }

  /// Without normals of its own, each vertex faces as the triangles around it do together, as the engine has it.
  static void face_normals(Part& part) {
    for (Vertex& vertex : part.vertices) vertex.normal = vec3(0);
    for (const glm::uvec3& t : part.triangles) {
      Vertex &a = part.vertices[t.x], &b = part.vertices[t.y], &c = part.vertices[t.z];
      const vec3 facing = glm::cross(b.position - a.position, c.position - a.position);
      // A triangle without area has no direction, and normalising its zero vector would spread NaN
      // to all its corners.
      if (glm::length(facing) == 0) continue;
      // Each triangle counts the same whatever its area. The sum is left unnormalised: two
      // triangles that face alike give a length of 2.
      for (Vertex* corner : {&a, &b, &c}) corner->normal += glm::normalize(facing);
    }
  }

  Zandory::Gltf& gltf_;
  const glm::mat4 turn_;
  // Points into the primitive being read, and is replaced at the next read.
  const std::map<std::string, int>* attributes_ = nullptr;
  std::size_t count_ = 0;
};

}  // namespace

Item make_item(Zandory::ByteView glb, const std::string& name, const Placing& placing) {
  Zandory::Gltf gltf(glb);
  const std::vector<Placed> placed = placed_primitives(gltf);
  require(!placed.empty(), "it has no mesh");
  const std::vector<Look> looks = Pictures(gltf).looks(placing.shader);
  const Look none{Material{placing.shader}};

  Reader reader(gltf, placing);
  std::vector<Part> parts;
  // The box starts inside out, so that the first vertex sets both corners.
  vec3 low(INFINITY), high(-INFINITY);
  for (const Placed& primitive : placed) {
    for (const Vertex& vertex : parts.emplace_back(reader.read(primitive)).vertices) {
      low = glm::min(low, vertex.position), high = glm::max(high, vertex.position);
    }
  }
  const float longest = std::max({high.x - low.x, high.y - low.y, high.z - low.z});
  // Without a single vertex the box is still inside out and longest is negative infinity, so this
  // also catches empty meshes before the division below.
  require(longest > 0, "its meshes have no size");

  // A model 4 units long with a size of 0.5 gets the scale 0.125.
  Item item{.scale = placing.size / longest};
  const vec3 underside((low.x + high.x) / 2, low.y, (low.z + high.z) / 2);
  Mesh mesh{.morph_normals = false};
  for (Part& part : parts) {
    // A part's triangles count its vertices from 0. When 100 vertices are already in the mesh, the
    // corners (0, 1, 2) become (100, 101, 102).
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    const Look& look = part.material < 0 ? none : element(looks, part.material, "material");
    for (Vertex& vertex : part.vertices) {
      // The underside is moved to the origin before scaling, so that it lands exactly on
      // placing.bottom whatever the scale.
      vertex.position = (vertex.position - underside) * item.scale + placing.bottom;
      // A vertex that no triangle uses, or whose triangles face opposite ways, has a zero normal,
      // which gives no direction.
      if (glm::length(vertex.normal) == 0) vertex.normal = vec3(0, 0, 1);
      // The product is taken while both are still linear, and only then brought to screen values:
      // 0.5 becomes about 0.73.
      vertex.color = on_screen(vertex.color * look.factor);
      if (!placing.tinted) vertex.color.a = 0;
      vertex.weights = {{placing.joint}};
      mesh.vertices.push_back(vertex);
    }
    Primitive& primitive = mesh.primitives.emplace_back(Primitive{look.material});
    for (const glm::uvec3& t : part.triangles) primitive.triangles.push_back(t + first);
  }
  // Counted now, because the mesh is moved into the bundle below.
  item.vertices = mesh.vertices.size();
  item.parts = mesh.primitives.size();

  // The root is added first, since the joint names its parent by the index that add returns.
  const int root = item.bundle.add({.name = name, .mesh = std::move(mesh)});
  item.bundle.add({.name = placing.joint, .parent = root, .position = placing.joint_position});
  item.bundle.list_template(name, root);
  return item;
}

}  // namespace Content
