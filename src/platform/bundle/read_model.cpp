/*
 * Converts a parsed glTF file into a Model. The constructor of Reader does all the work in an
 * order that matters: textures come before the materials that look them up, and the hierarchy
 * gives nodes their unique names before skins and clips refer to nodes by those names. Meshes are
 * read when a node first uses them and kept by mesh and skin. Positions, rotations, bind matrices
 * and animation keys are mirrored along x to match the engine's space. read_model returns the
 * finished model and lets the Reader and the parsed file go.
 */
#define GLM_ENABLE_EXPERIMENTAL
#include <algorithm>
#include <cmath>
#include <glm/gtc/type_ptr.hpp>
#include <glm/gtx/matrix_decompose.hpp>
#include <set>

#include "platform/bundle/field.h"
#include "platform/bundle/gltf.h"

namespace Zandory {
namespace {

constexpr std::size_t most_nodes = 4096;
// Top nodes count as depth 0, so a tree may have 64 levels. This also bounds the recursion of code
// that walks the finished tree.
constexpr int deepest_node = 64;

// The range is checked on the doubles, before they are narrowed, and a NaN fails it as well.
std::vector<float> floats(const std::vector<double>& values, std::size_t count) {
  require(values.size() == count, "a node or material has a value of the wrong length");
  require(std::ranges::all_of(values, [](double value) { return std::abs(value) <= 1e9; }), "a number is out of range");
  return {values.begin(), values.end()};
}

// If "arm" is taken, node 7 becomes "arm#7", and then "arm#7#7" if that is taken too. A nameless
// node becomes "#7". The name grows each time, so the loop ends, and the result is never empty.
std::string unique_name(std::string name, int index, std::set<std::string>& taken) {
  while (name.empty() || taken.contains(name)) name += "#" + std::to_string(index);
  return *taken.insert(name).first;
}

class Reader {
 public:
  explicit Reader(ByteView glb) : gltf_(glb) {
    model_->extras = extras_of(file_);
    read_textures();
    for (const tinygltf::Material& material : file_.materials) model_->materials.push_back(read_material(material));
    // Sits just past the file's own materials, at index `file_.materials.size()`, which
    // read_node_mesh uses for such primitives.
    model_->materials.push_back(std::make_shared<Material>("Toon"));  // For primitives that name none.
    read_hierarchy();
    for (std::size_t node = 0; node < file_.nodes.size(); ++node) read_node(file_.nodes[node], model_->nodes[node]);
    for (const tinygltf::Animation& animation : file_.animations) model_->clips.push_back(read_clip(animation));
  }

  std::shared_ptr<const Model> model() const { return model_; }

 private:
  void read_textures() {
    for (const tinygltf::Texture& source : file_.textures) {
      Image image = decode_image(gltf_.view(element(file_.images, source.source, "image").bufferView));
      gltf_.spend(image.rgba.size());
      // A texture without a sampler repeats, which is glTF's default.
      const bool repeat = source.sampler < 0 ||
                          element(file_.samplers, source.sampler, "sampler").wrapS == TINYGLTF_TEXTURE_WRAP_REPEAT;
      model_->textures.push_back(std::make_shared<Texture>(std::move(image), Sampling{true, repeat}));
      model_->textures.back()->name = source.name;
    }
  }

  std::shared_ptr<Material> read_material(const tinygltf::Material& source) const {
    const JsonValue json = extras_of(source);
    const Field extras(&json, model_);
    // Both "MASK" and "BLEND" end up with the transparent shader.
    const std::string plain = source.alphaMode == "OPAQUE" ? "Toon" : "Toon/Transparent";
    const std::string shader = extras["shader"].text();
    if (!shader.empty() && !Shader::find(shader)) log_warning("There is no shader named \"{}\"", shader);
    // An unknown shader falls back to the plain one, but `shader` is still not empty, so the
    // colour factor below is not applied.
    auto material = std::make_shared<Material>(Shader::find(shader) ? shader : plain);
    material->name = source.name;

    // The base colour's picture is the model's own under every shader; its factor stands in for the colours only
    // where the material names no shader.
    const tinygltf::PbrMetallicRoughness& base = source.pbrMetallicRoughness;
    if (shader.empty()) {
      // glTF's factor is linear, so it is raised to 1 / 2.2: 0.5 becomes about 0.73. Alpha is kept
      // as it is.
      const Color linear = glm::clamp(glm::make_vec4(floats(base.baseColorFactor, 4).data()), 0.0f, 1.0f);
      material->set_color("_Color", {glm::pow(Vec3(linear), Vec3(1 / 2.2f)), linear.a});
    }
    const int texture = base.baseColorTexture.index;
    if (texture >= 0) material->set_texture("_MainTex", element(model_->textures, texture, "texture"));
    // The extras come last, so a `_Color` or `_MainTex` among them is set after the file's own.
    for (const std::string& key : extras["colors"].keys()) material->set_color(key, extras["colors"][key].color());
    for (const std::string& key : extras["floats"].keys()) material->set_number(key, extras["floats"][key].number());
    for (const std::string& key : extras["textures"].keys()) {
      material->set_texture(key, extras["textures"][key].texture());
    }
    return material;
  }

  void read_hierarchy() {
    require(file_.nodes.size() <= most_nodes, "it has too many nodes");
    std::vector<Model::Node>& nodes = model_->nodes;
    nodes.resize(file_.nodes.size());
    for (int node = 0; node < std::ssize(nodes); ++node) {
      nodes[node].children = file_.nodes[node].children;
      for (const int child : nodes[node].children) {
        // Stores the new parent and tests the old one in a single step. A child listed twice under
        // the same parent is refused too.
        require(!std::exchange(element(nodes, child, "node").parent, node), "a node has two parents");
      }
    }

    // Without a table the whole file is one template, so its trees share one set of names.
    std::set<std::string> taken;
    for (int node = 0; node < std::ssize(nodes); ++node) {
      // With a table each tree gets a fresh set, so two trees may use the same name. Clearing at
      // every node does no harm, since name_tree finishes a whole tree in one call.
      if (model_->extras.contains("assets")) taken.clear();
      if (!nodes[node].parent) name_tree(node, 0, taken);
    }
    // With one parent each, the only nodes that no tree reaches are those of a cycle.
    require(std::ranges::none_of(nodes, [](const Model::Node& node) { return node.name.empty(); }),
            "its nodes form a cycle");

    // A negative default means that none is given, and the first scene is taken. A file without
    // scenes shows all its top nodes.
    const int scene = std::max(file_.defaultScene, 0);
    for (int node = 0; node < std::ssize(nodes); ++node) {
      const bool listed = file_.scenes.empty() || std::ranges::count(element(file_.scenes, scene, "scene").nodes, node);
      // Nodes go in by index, not in the scene's own order, and a listed node that has a parent is
      // left out because its tree brings it along.
      if (listed && !nodes[node].parent) model_->scene.push_back(node);
    }
  }

  // Gives each node it reaches a name that is not empty, which is how the cycle check tells the
  // nodes it never reached.
  void name_tree(int node, int depth, std::set<std::string>& taken) {
    require(depth < deepest_node, "its nodes are nested too deeply");
    model_->nodes[node].name = unique_name(file_.nodes[node].name, node, taken);
    for (const int child : model_->nodes[node].children) name_tree(child, depth + 1, taken);
  }

  void read_node(const tinygltf::Node& source, Model::Node& node) {
    // The matrix is split first, so a separate translation, scale or rotation would replace its
    // part. Skew and perspective are dropped.
    if (!source.matrix.empty()) {
      Vec3 skew;
      Vec4 perspective;
      glm::decompose(glm::make_mat4(floats(source.matrix, 16).data()), node.scale, node.rotation, node.position, skew,
                     perspective);
    }
    if (!source.translation.empty()) node.position = glm::make_vec3(floats(source.translation, 3).data());
    if (!source.scale.empty()) node.scale = glm::make_vec3(floats(source.scale, 3).data());
    if (!source.rotation.empty()) {
      const std::vector<float> q = floats(source.rotation, 4);
      // glTF stores x, y, z, w, while this constructor takes w first.
      node.rotation = {q[3], q[0], q[1], q[2]};
    }
    // Mirrored once here, for both the matrix and the separate values. Scale needs no change, as
    // it has no direction along x.
    node.position = mirrored(node.position);
    node.rotation = glm::normalize(mirrored(node.rotation));
    node.extras = extras_of(source);
    if (source.camera >= 0) node.lens = read_lens(element(file_.cameras, source.camera, "camera"));
    if (source.mesh >= 0) read_node_mesh(source, node);
  }

  static Model::Lens read_lens(const tinygltf::Camera& camera) {
    const tinygltf::OrthographicCamera& box = camera.orthographic;
    const tinygltf::PerspectiveCamera& cone = camera.perspective;
    if (camera.type == "orthographic") {
      const std::vector<float> v = floats({box.ymag, box.znear, box.zfar}, 3);
      return {.orthographic_size = v[0], .near_clip = v[1], .far_clip = v[2]};
    }
    // A perspective camera without a far plane reaches to infinity in glTF; here it gets 1000. The
    // angle turns from radians into degrees, about 1.047 into 60.
    const std::vector<float> v = floats({cone.yfov, cone.znear, cone.zfar > 0 ? cone.zfar : 1000}, 3);
    return {.field_of_view = glm::degrees(v[0]), .near_clip = v[1], .far_clip = v[2]};
  }

  void read_node_mesh(const tinygltf::Node& source, Model::Node& node) {
    const tinygltf::Mesh& mesh = element(file_.meshes, source.mesh, "mesh");
    // A Mesh holds its joints, so the same mesh under two skins is read twice, while nodes that
    // share both indices share one Mesh.
    std::shared_ptr<const Mesh>& known = meshes_[{source.mesh, source.skin}];
    if (!known) known = read_mesh(gltf_, mesh, source.skin < 0 ? std::vector<Joint>() : read_skin(source.skin));
    node.mesh = known;

    const std::vector<double>& weights = source.weights.empty() ? mesh.weights : source.weights;
    // Charged for each node even when the mesh is already known, since every node gets its own
    // lists. With 10 primitives, 5 weights and 5 shapes that is 20 * 64 = 1280 bytes.
    gltf_.spend((mesh.primitives.size() + weights.size() + known->data.shapes.size()) * 64);
    // glTF's weights are shares and the engine's are percentages: 0.5 becomes 50.
    for (const float weight : floats(weights, weights.size())) node.weights.push_back(weight * 100);
    for (const tinygltf::Primitive& primitive : mesh.primitives) {
      // Called only for its range check, so that instances can index the materials without one.
      if (primitive.material >= 0) element(file_.materials, primitive.material, "material");
      node.materials.push_back(primitive.material >= 0 ? primitive.material : static_cast<int>(file_.materials.size()));
    }
  }

  std::vector<Joint> read_skin(int index) {
    const tinygltf::Skin& skin = element(file_.skins, index, "skin");
    require(!skin.joints.empty() && skin.joints.size() <= most_joints, "a skin has too many joints, or none");
    const std::vector<float> binds =
        skin.inverseBindMatrices < 0 ? std::vector<float>() : gltf_.numbers(skin.inverseBindMatrices, 16);
    // More matrices than joints are accepted, and the surplus is not used.
    require(binds.empty() || binds.size() >= skin.joints.size() * 16, "a skin has too few matrices");

    // Scales x by -1 and is its own inverse, so `mirror * bind * mirror` moves a matrix into the
    // engine's space. A shift of (2, 0, 0) becomes (-2, 0, 0).
    const Mat4 mirror = compose(Vec3(0), no_rotation, mirrored(Vec3(1)));
    std::vector<Joint> joints;
    for (const int node : skin.joints) {
      // `joints` grows by one each round, so its size is the number of the current joint. Without
      // matrices the bind is the identity.
      const Mat4 bind = binds.empty() ? Mat4(1) : glm::make_mat4(&binds[16 * joints.size()]);
      joints.push_back({element(model_->nodes, node, "node").name, mirror * bind * mirror});
    }
    return joints;
  }

  std::shared_ptr<Clip> read_clip(const tinygltf::Animation& source) {
    auto clip = std::make_shared<Clip>();
    // The size is the number of clips read so far, so a nameless first clip is called "#0".
    clip->name = source.name.empty() ? "#" + std::to_string(model_->clips.size()) : source.name;
    const JsonValue extras = extras_of(source);
    if (Field(&extras, model_)["wrap"].text() == "loop") clip->wrap = Wrap::loop;
    for (const tinygltf::AnimationChannel& channel : source.channels) {
      if (channel.target_node < 0) continue;
      clip->tracks.push_back(read_track(channel, element(source.samplers, channel.sampler, "sampler")));
      // The times ascend and numbers() never returns an empty list, so back() exists and is the
      // track's end.
      clip->length = std::max(clip->length, clip->tracks.back().times.back());
    }
    return clip;
  }

  Track read_track(const tinygltf::AnimationChannel& channel, const tinygltf::AnimationSampler& sampler) {
    Track track{.target = element(model_->nodes, channel.target_node, "node").name};
    if (sampler.interpolation == "STEP") track.interpolation = Track::Interpolation::step;
    if (sampler.interpolation == "CUBICSPLINE") track.interpolation = Track::Interpolation::cubic;
    track.times = gltf_.numbers(sampler.input, 1);
    // Equal neighbouring times pass; only a step backwards is refused.
    require(std::ranges::is_sorted(track.times), "the times of an animation do not ascend");

    // Each component is multiplied by its factor, which mirrors it or turns a share into a weight.
    const auto read = [&](Track::Property property, const std::vector<float>& factors) {
      track.property = property;
      track.values = gltf_.numbers(sampler.output, static_cast<int>(factors.size()));
      // The factors repeat for each element, so their count is also the width to read. For a cubic
      // track the tangents are scaled along with the values.
      for (std::size_t i = 0; i < track.values.size(); ++i) track.values[i] *= factors[i % factors.size()];
    };
    if (channel.target_path == "translation") read(Track::Property::position, {-1, 1, 1});
    // The order is x, y, z, w, so this flips the same two components as mirrored() does for a
    // Quat.
    if (channel.target_path == "rotation") read(Track::Property::rotation, {1, -1, -1, 1});
    if (channel.target_path == "scale") read(Track::Property::scale, {1, 1, 1});
    if (channel.target_path == "weights") {
      read(Track::Property::weights, {100});
      track.shapes = shape_names(element(file_.meshes, file_.nodes[channel.target_node].mesh, "mesh"));
    }
    // A cubic key holds an in-tangent, a value and an out-tangent, so 5 keys of width 3 need 5 * 9
    // = 45 numbers. An unknown target path has read no values and fails here, since there is at
    // least one time.
    const std::size_t per_key = track.width() * (track.interpolation == Track::Interpolation::cubic ? 3 : 1);
    require(per_key > 0 && track.values.size() == track.times.size() * per_key, "a channel's values do not fit it");
    return track;
  }

  // Must stay declared before `file_`, which refers into it.
  Gltf gltf_;
  const tinygltf::Model& file_ = gltf_.file;
  std::shared_ptr<Model> model_ = std::make_shared<Model>();
  /// By mesh and skin.
  std::map<std::pair<int, int>, std::shared_ptr<const Mesh>> meshes_;
};

}  // namespace

std::shared_ptr<const Model> read_model(ByteView glb) { return Reader(glb).model(); }

}  // namespace Zandory
