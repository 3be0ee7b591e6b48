// The writer's meshes: attributes, skins and sparse morph targets.

#include <glm/gtc/type_precision.hpp>

#include "kit/gltf_writer.h"

namespace Content {
namespace {

constexpr int vertex_data = TINYGLTF_TARGET_ARRAY_BUFFER;
// Morph offsets shorter than the first are left out of sparse accessors. Changes between unit
// normals shorter than the second, about 0.6 degrees, count as none.
constexpr float least_offset = 2e-5f, least_turn = 0.01f;

// The joints are positions in the skin's joint list, not node indices. They are bytes, so that
// list must stay within 256 names.
struct Binding {
  glm::u8vec4 joints{0};
  vec4 weights{0};
};

// Picks the vertex's four strongest joints, appending the new ones to `joints`.
Binding binding_of(Weights weights, std::vector<std::string>& joints) {
  std::erase_if(weights, [](const Influence& influence) { return influence.weight < 1e-3f; });
  // Also reached by a vertex without weights in a mesh where another vertex has some.
  if (weights.empty()) throw std::runtime_error("a vertex of a skinned mesh follows no joint");
  // The sort is stable, so equal weights keep their order and the same mesh gives the same choice
  // of joints.
  std::ranges::stable_sort(weights, std::greater(), &Influence::weight);
  Binding binding;
  for (int i = 0; i < 4 && i < std::ssize(weights); ++i) {
    auto known = std::ranges::find(joints, weights[i].joint);
    if (known == joints.end()) known = joints.insert(known, weights[i].joint);
    binding.joints[i] = static_cast<uint8_t>(known - joints.begin());
    binding.weights[i] = weights[i].weight;
  }
  binding.weights /= glm::dot(binding.weights, vec4(1));
  return binding;
}

// For each morph target, how it turns each normal: as it turns the triangles around the vertex.
std::vector<std::vector<vec3>> normal_offsets(const Mesh& mesh) {
  std::vector<uint32_t> same = weld(mesh.vertices);
  for (uint32_t i = 0; i < same.size(); ++i) {
    // Vertices with the same entry share one sum of normals. One whose normal is more than about 8
    // degrees away from the shared vertex's gets its own, so that a hard edge is not smoothed
    // over.
    if (glm::dot(mesh.vertices[i].normal, mesh.vertices[same[i]].normal) < 0.99f) same[i] = i;
  }
  const auto normals = [&](const std::vector<vec3>& offsets) {
    std::vector sums(same.size(), vec3(0));
    const auto at = [&](uint32_t i) { return mesh.vertices[i].position + offsets[i]; };
    for (const Primitive& primitive : mesh.primitives) {
      for (const glm::uvec3& t : primitive.triangles) {
        // The length of the cross product is twice the triangle's area, so large triangles count
        // for more in the sum.
        const vec3 area = glm::cross(at(t.y) - at(t.x), at(t.z) - at(t.x));
        for (int i = 0; i < 3; ++i) sums[same[t[i]]] += area;
      }
    }
    return sums;
  };
  // The rest pose goes through the same sums instead of using the stored normals. Otherwise any
  // difference between stored and summed normals would appear as a turn in every morph.
  const std::vector<vec3> rest = normals(std::vector(same.size(), vec3(0)));
  std::vector<std::vector<vec3>> result;
  for (const Morph& morph : mesh.morphs) {
    const std::vector<vec3> moved = normals(morph.offsets);
    // Walks `same` in vertex order, so `turns` gets one entry per vertex, and i is the vertex
    // whose sum it shares.
    for (std::vector<vec3>& turns = result.emplace_back(); const uint32_t i : same) {
      // A vertex in no triangle, or only in collapsed ones, has a sum of zero that cannot be
      // normalized. It gets no turn.
      const bool defined = glm::length(rest[i]) > 1e-12f && glm::length(moved[i]) > 1e-12f;
      const vec3 change = defined ? glm::normalize(moved[i]) - glm::normalize(rest[i]) : vec3(0);
      turns.push_back(glm::length(change) < least_turn ? vec3(0) : change);
    }
  }
  return result;
}

// The values that `get` gives for the listed vertices.
template <class Get>
auto gather(const std::vector<uint32_t>& used, Get get) {
  std::vector<decltype(get(0u))> values;
  for (const uint32_t i : used) values.push_back(get(i));
  return values;
}

}  // namespace

// Writes vectors in full, or sparsely as only those that differ from zero. With 10 of 100 kept, a
// sparse accessor takes 10 * (12 + 4) = 160 bytes in place of 1200.
int GltfWriter::add_vectors(const std::vector<vec3>& values, bool sparse) {
  std::vector<uint32_t> kept;
  // Elements left out of a sparse accessor read as zero, so its bounds must include zero. A full
  // one starts from its first value and so must not be empty; add_mesh sees to that by skipping
  // primitives without triangles.
  vec3 low = sparse ? vec3(0) : values.front(), high = low;
  for (uint32_t i = 0; i < values.size(); ++i) {
    if (!std::isfinite(glm::length(values[i]))) throw std::runtime_error("a mesh holds a value that is not a number");
    if (sparse && glm::length(values[i]) < least_offset) continue;
    kept.push_back(i);
    low = glm::min(low, values[i]), high = glm::max(high, values[i]);
  }
  // With nothing left out, the indices would only add to the size.
  if (sparse && kept.size() == values.size()) return add_vectors(values, false);
  const int index = add_accessor(sparse ? nullptr : values.data(), values.size(), TINYGLTF_TYPE_VEC3,
                                 TINYGLTF_COMPONENT_TYPE_FLOAT, vertex_data);
  // This reference lasts because add_view, called below, grows other vectors. Another add_accessor
  // could move the accessors and leave it dangling.
  tinygltf::Accessor& accessor = model_.accessors[index];
  accessor.minValues = {low.x, low.y, low.z};
  accessor.maxValues = {high.x, high.y, high.z};
  if (!sparse) return index;
  // Not every reader takes an accessor with no data at all, so one that moves nothing lists a single zero.
  const std::vector<vec3> packed =
      kept.empty() ? std::vector{vec3(0)} : gather(kept, [&](auto i) { return values[i]; });
  // If nothing was kept, this adds the index 0 to go with the single zero.
  kept.resize(packed.size());
  accessor.sparse.isSparse = true;
  accessor.sparse.count = static_cast<int>(kept.size());
  accessor.sparse.indices.byteOffset = accessor.sparse.values.byteOffset = 0;
  accessor.sparse.indices.componentType = TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT;
  accessor.sparse.indices.bufferView = add_view(kept.data(), kept.size() * sizeof(uint32_t));
  accessor.sparse.values.bufferView = add_view(packed.data(), packed.size() * sizeof(vec3));
  return index;
}

// The order of `joints` must be the one that binding_of numbered, since the vertices refer to
// positions in it.
int GltfWriter::add_skin(int node, const std::vector<std::string>& joints) {
  tinygltf::Skin skin;
  std::vector<mat4> inverses;
  for (const std::string& name : joints) {
    skin.joints.push_back(bundle_.find(node, name));
    // The inverse of the joint's placement at rest takes a vertex from the template's space into
    // the joint's.
    mat4& inverse = inverses.emplace_back(glm::inverse(bundle_.world(skin.joints.back())));
    // glTF wants exactly 1 in this corner, and rounding in the inverse can miss it.
    inverse[3][3] = 1;
  }
  skin.inverseBindMatrices =
      add_accessor(inverses.data(), inverses.size(), TINYGLTF_TYPE_MAT4, TINYGLTF_COMPONENT_TYPE_FLOAT);
  model_.skins.push_back(std::move(skin));
  return static_cast<int>(model_.skins.size()) - 1;
}

// `node` is an index into both the bundle's and the model's nodes, so the model's node must have
// been added before. Materials may add textures meanwhile, but nothing here may add nodes to the
// bundle, or the references to the mesh would dangle.
void GltfWriter::add_mesh(int node) {
  const Mesh& mesh = *bundle_.nodes_[node].mesh;
  const std::vector<Vertex>& vertices = mesh.vertices;
  // A single weighted vertex makes the whole mesh skinned, and then every vertex that a triangle
  // uses needs weights.
  const bool skinned = std::ranges::any_of(vertices, [](const Vertex& vertex) { return !vertex.weights.empty(); });
  const bool colored = std::ranges::any_of(vertices, [](const Vertex& vertex) { return vertex.color != vec4(1); });
  const auto turns = mesh.morph_normals ? normal_offsets(mesh) : std::vector<std::vector<vec3>>();
  // Shared by all primitives, since the mesh has one skin.
  std::vector<std::string> joints;
  tinygltf::Mesh out;
  out.name = mesh.name.empty() ? bundle_.nodes_[node].name : mesh.name;

  for (const auto& [material, triangles] : mesh.primitives) {
    if (triangles.empty()) continue;
    // Each primitive gets only the vertices it uses, in their order in the mesh.
    std::vector<uint32_t> used, place(vertices.size());
    for (const glm::uvec3& t : triangles) place[t.x] = place[t.y] = place[t.z] = 1;
    for (uint32_t i = 0; i < place.size(); ++i) {
      // `place` first marks the used vertices with 1. The exchange reads the mark and stores the
      // vertex's new number: if triangles use 2, 5 and 7, these become 0, 1 and 2. Unused vertices
      // get a number too, but no triangle looks it up.
      if (std::exchange(place[i], used.size())) used.push_back(i);
    }
    std::vector<glm::uvec3> corners;
    for (const glm::uvec3& t : triangles) corners.emplace_back(place[t.x], place[t.y], place[t.z]);

    tinygltf::Primitive& primitive = out.primitives.emplace_back();
    primitive.mode = TINYGLTF_MODE_TRIANGLES;
    primitive.material = add_material(material);
    // Indices take two bytes where they fit.
    if (used.size() < UINT16_MAX) {
      // The largest index here is 65533, below 65535, which glTF does not allow as a two-byte
      // index.
      const std::vector<glm::u16vec3> narrow(corners.begin(), corners.end());
      primitive.indices = add_accessor(narrow.data(), narrow.size() * 3, TINYGLTF_TYPE_SCALAR,
                                       TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT, TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);
    } else {
      primitive.indices = add_accessor(corners.data(), corners.size() * 3, TINYGLTF_TYPE_SCALAR,
                                       TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT, TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);
    }
    const auto attribute = [&](const char* name, int type, int component, auto get) {
      // The gathered vector lives until the end of this statement, which is enough because
      // add_view copies its bytes.
      primitive.attributes[name] = add_accessor(gather(used, get).data(), used.size(), type, component, vertex_data);
    };
    constexpr int floats = TINYGLTF_COMPONENT_TYPE_FLOAT, bytes = TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE;
    primitive.attributes["POSITION"] = add_vectors(gather(used, [&](auto i) { return vertices[i].position; }), false);
    attribute("NORMAL", TINYGLTF_TYPE_VEC3, floats, [&](auto i) { return glm::normalize(vertices[i].normal); });
    attribute("TEXCOORD_0", TINYGLTF_TYPE_VEC2, floats, [&](auto i) { return vertices[i].uv; });
    if (colored) {
      // Adding 0.5 rounds to the nearest byte, as the conversion cuts off decimals: 0.5 becomes
      // 128.
      attribute("COLOR_0", TINYGLTF_TYPE_VEC4, bytes,
                [&](auto i) { return glm::u8vec4(glm::clamp(vertices[i].color, 0.f, 1.f) * 255.f + 0.5f); });
      // Makes readers take the bytes as 0..1. It must directly follow the call that added the
      // accessor, while that is still the last.
      model_.accessors.back().normalized = true;
    }
    if (skinned) {
      // Indexed by vertex of the whole mesh but filled only for used ones, so a vertex outside all
      // triangles may lack weights.
      std::vector<Binding> bindings(vertices.size());
      for (const uint32_t i : used) bindings[i] = binding_of(vertices[i].weights, joints);
      attribute("JOINTS_0", TINYGLTF_TYPE_VEC4, bytes, [&](auto i) { return bindings[i].joints; });
      attribute("WEIGHTS_0", TINYGLTF_TYPE_VEC4, floats, [&](auto i) { return bindings[i].weights; });
    }
    // glTF wants the same number of targets in each primitive, so a morph gets one even where it
    // moves nothing.
    for (size_t m = 0; m < mesh.morphs.size(); ++m) {
      auto& target = primitive.targets.emplace_back();
      target["POSITION"] = add_vectors(gather(used, [&](auto i) { return mesh.morphs[m].offsets[i]; }), true);
      const auto turned = turns.empty() ? std::vector<vec3>() : gather(used, [&](auto i) { return turns[m][i]; });
      // Normals are written only if some vertex turns. The exact comparison works because
      // normal_offsets sets small changes to exactly zero.
      if (std::ranges::count(turned, vec3(0)) < std::ssize(turned)) target["NORMAL"] = add_vectors(turned, true);
    }
  }

  Json extras;
  for (const Morph& morph : mesh.morphs) {
    extras["targetNames"].push_back(morph.name);
    out.weights.push_back(morph.weight);
  }
  out.extras = to_value(extras);
  model_.nodes[node].mesh = static_cast<int>(model_.meshes.size());
  model_.meshes.push_back(std::move(out));
  // Comes last, when all primitives have added their joints to the list.
  if (skinned) model_.nodes[node].skin = add_skin(node, joints);
}

}  // namespace Content
