/*
 * Translates a bundle into a tinygltf model and encodes that as binary glTF. Nodes go first and
 * pull in their meshes and materials, then clips, then textures, while every block of data is
 * appended to one byte buffer that is handed over at the end. Node and texture indices are the
 * same in the bundle and the model, so indices stored in assets stay valid. What glTF has no field
 * for, such as components, shaders and the asset table, travels in extras.
 */
#include "kit/gltf_writer.h"

#include <sstream>

#include "kit/shapes.h"
#include "kit/workshop.h"

namespace Content {

tinygltf::Value to_value(const Json& json) {
  using tinygltf::Value;
  if (json.is_boolean()) return Value(json.get<bool>());
  // Must come before the general test for numbers, which integers pass too.
  if (json.is_number_integer()) return Value(json.get<int>());
  // Six decimals hide the noise of floats widened to double: 0.3f arrives as 0.3000000119 and
  // leaves as 0.3.
  if (json.is_number()) return Value(std::round(json.get<double>() * 1e6) / 1e6);
  if (json.is_string()) return Value(json.get<std::string>());
  if (json.is_array()) {
    Value::Array array;
    for (const Json& element : json) array.push_back(to_value(element));
    return Value(std::move(array));
  }
  if (json.is_null()) return {};
  Value::Object object;
  for (const auto& [key, member] : json.items()) object[key] = to_value(member);
  return Value(std::move(object));
}

int GltfWriter::add_view(const void* bytes, size_t size, int target) {
  tinygltf::BufferView& view = model_.bufferViews.emplace_back();
  view.buffer = 0;
  view.byteOffset = bytes_.size();
  view.byteLength = size;
  view.target = target;
  // Pads with zeros to a multiple of 4, so that the next view starts aligned. Six bytes take up
  // eight, while byteLength stays 6.
  bytes_.resize(view.byteOffset + (size + 3) / 4 * 4);
  std::memcpy(&bytes_[view.byteOffset], bytes, size);
  return static_cast<int>(model_.bufferViews.size()) - 1;
}

// `data` holds `count` elements packed without gaps. Null gives an accessor without a view, which
// reads as zeros until sparse values are laid over it.
int GltfWriter::add_accessor(const void* data, size_t count, int type, int component, int target) {
  const size_t size = count * tinygltf::GetNumComponentsInType(type) * tinygltf::GetComponentSizeInBytes(component);
  tinygltf::Accessor& accessor = model_.accessors.emplace_back();
  accessor.bufferView = data ? add_view(data, size, target) : -1;
  accessor.count = count;
  accessor.type = type;
  accessor.componentType = component;
  return static_cast<int>(model_.accessors.size()) - 1;
}

// Counts elements, not floats: 12 floats as VEC3 make 4.
int GltfWriter::add_floats(const std::vector<float>& values, int type) {
  return add_accessor(values.data(), values.size() / tinygltf::GetNumComponentsInType(type), type,
                      TINYGLTF_COMPONENT_TYPE_FLOAT);
}

// Must be called once for each node in the bundle's order. That keeps the indices equal and
// ensures that the parent is already in the model.
void GltfWriter::add_node(int index) {
  const Node& node = bundle_.nodes_[index];
  tinygltf::Node& out = model_.nodes.emplace_back();
  out.name = node.name;
  const quat q = glm::normalize(node.rotation);
  // Values equal to glTF's defaults are left out.
  if (node.position != vec3(0)) out.translation = {node.position.x, node.position.y, node.position.z};
  if (q != no_turn) out.rotation = {q.x, q.y, q.z, q.w};
  if (node.scale != vec3(1)) out.scale = {node.scale.x, node.scale.y, node.scale.z};
  Json extras;
  if (!node.active) extras["active"] = false;
  if (!node.components.empty()) extras["components"] = node.components;
  out.extras = to_value(extras);
  if (node.camera) {
    out.camera = static_cast<int>(model_.cameras.size());
    tinygltf::Camera& camera = model_.cameras.emplace_back();
    camera.type = "perspective";
    camera.perspective.yfov = glm::radians(*node.camera);
    camera.perspective.znear = 0.1;
    camera.perspective.zfar = 100;
  }
  // The scene appears with the first root, so a bundle without nodes has none.
  if (!node.parent && model_.scenes.empty()) model_.scenes.emplace_back(), model_.defaultScene = 0;
  (node.parent ? model_.nodes[*node.parent].children : model_.scenes[0].nodes).push_back(index);
  // Comes after the node was added, because add_mesh sets the mesh and skin on it.
  if (node.mesh) add_mesh(index);
}

// A "weights" track names its blend shapes through its node's mesh, so that mesh must have exactly those.
int GltfWriter::add_stand_in(const Track& track) {
  const auto fits = [&](const Node& node) {
    if (node.name != track.node) return false;
    return track.targets.empty() ||
           (node.mesh && std::ranges::equal(node.mesh->morphs, track.targets, {}, &Morph::name));
  };
  const auto known = std::ranges::find_if(bundle_.nodes_, fits);
  if (known != bundle_.nodes_.end()) return static_cast<int>(known - bundle_.nodes_.begin());
  Node node{track.node};
  if (!track.targets.empty()) {
    node.mesh = nothing().each([](Vertex& vertex) { vertex.weights.clear(); });
    for (const std::string& target : track.targets) node.mesh->morph(target, [](const Vertex&) { return vec3(0); });
  }
  // Added to the bundle and the model together, at the end of both, so that their indices stay
  // equal.
  const int index = bundle_.add(std::move(node));
  add_node(index);
  return index;
}

void GltfWriter::add_animation(const Clip& clip) {
  tinygltf::Animation animation;
  animation.name = clip.name;
  animation.extras = to_value({{"wrap", clip.loop ? "loop" : "once"}});
  // Tracks with identical times share one input accessor.
  std::map<std::vector<float>, int> inputs;
  for (const Track& track : clip.tracks) {
    tinygltf::AnimationChannel& channel = animation.channels.emplace_back();
    channel.sampler = static_cast<int>(animation.samplers.size());
    channel.target_node = add_stand_in(track);
    channel.target_path = track.path;
    const auto [input, is_new] = inputs.try_emplace(track.times);
    if (is_new) {
      input->second = add_floats(track.times, TINYGLTF_TYPE_SCALAR);
      // glTF requires bounds on the times. They rise, so the first and last are the bounds, and a
      // track needs at least one key.
      model_.accessors.back().minValues = {track.times.front()};
      model_.accessors.back().maxValues = {track.times.back()};
    }
    tinygltf::AnimationSampler& sampler = animation.samplers.emplace_back();
    sampler.input = input->second;
    // Weights are plain numbers, one per target and key: 3 keys for 2 targets give 6 scalars.
    sampler.output = add_floats(track.values, track.path == "weights"    ? TINYGLTF_TYPE_SCALAR
                                              : track.path == "rotation" ? TINYGLTF_TYPE_VEC4
                                                                         : TINYGLTF_TYPE_VEC3);
  }
  model_.animations.push_back(std::move(animation));
}

// Fills the standard fields for ordinary glTF readers and puts the shader's own values in extras.
// Each call adds a material, even for one seen before.
int GltfWriter::add_material(const Material& material) {
  tinygltf::Material out;
  out.pbrMetallicRoughness.metallicFactor = 0;
  Json extras = {{"shader", material.shader}};
  for (const auto& [name, value] : material.floats) extras["floats"][name] = value;
  for (const auto& [name, color] : material.colors) {
    extras["colors"][name] = {color.r, color.g, color.b, color.a};
    // glTF's base color is linear, so 0.5 becomes about 0.22. Alpha is not converted, and extras
    // keep the color as given.
    const vec3 linear = glm::pow(glm::clamp(vec3(color), 0.f, 1.f), vec3(2.2f));
    if (name == "_Color") out.pbrMetallicRoughness.baseColorFactor = {linear.r, linear.g, linear.b, color.a};
  }
  for (const auto& [name, image] : material.textures) {
    // Usually finds the index that Bundle::add gave the image. A new image is still written, since
    // the textures are encoded after the nodes.
    extras["textures"][name] = bundle_.add_texture(image);
    if (name == "_MainTex") out.pbrMetallicRoughness.baseColorTexture.index = bundle_.add_texture(image);
  }
  // A material that names no shader loses its extras altogether.
  if (!material.shader.empty()) out.extras = to_value(extras);
  model_.materials.push_back(std::move(out));
  return static_cast<int>(model_.materials.size()) - 1;
}

std::string GltfWriter::write() {
  for (int i = 0; i < std::ssize(bundle_.nodes_); ++i) add_node(i);
  for (const Clip& clip : bundle_.clips_) add_animation(clip);
  for (const Image& picture : bundle_.textures_) {
    model_.textures.emplace_back().source = static_cast<int>(model_.images.size());
    tinygltf::Image& image = model_.images.emplace_back();
    // FF D8 opens every JPEG file; anything else is labelled PNG.
    image.mimeType = picture->starts_with("\xFF\xD8") ? "image/jpeg" : "image/png";
    image.bufferView = add_view(picture->data(), picture->size());
  }
  if (!bytes_.empty()) model_.buffers.emplace_back().data = std::move(bytes_);
  model_.asset.generator = "zandory-content";
  if (!bundle_.assets_.empty()) model_.extras = to_value({{"assets", bundle_.assets_}});

  tinygltf::TinyGLTF gltf;
  // The images already lie in the buffer, so tinygltf needs no callback to write them.
  gltf.SetImageWriter(nullptr, nullptr);
  std::ostringstream stream;
  // The flags ask for compact JSON and the binary container, which holds the buffer in the same
  // stream.
  if (!gltf.WriteGltfSceneToStream(&model_, stream, false, true)) throw std::runtime_error("cannot encode the bundle");
  return std::move(stream).str();
}

void Bundle::write(const std::filesystem::path& path) const { write_file(path, GltfWriter(*this).write()); }

}  // namespace Content
