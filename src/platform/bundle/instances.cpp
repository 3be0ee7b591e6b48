/*
 * Makes templates that build objects out of a Model. One kind covers a top node and its subtree,
 * the other puts the top nodes of the scene under a single root. Both give make_template a
 * function that creates an Instance, adds the trees and then the components. The Instance records
 * each object under its node's index, and the fields that component readers get carry that table.
 * The function keeps its own shared pointer to the model, so the model lives as long as it does.
 */
#include "platform/animation/animation.h"
#include "platform/animation/spring_bone.h"
#include "platform/bundle/field.h"
#include "platform/bundle/model.h"
#include "platform/core/global.h"
#include "platform/render/camera.h"
#include "platform/render/collider.h"

namespace Zandory {
namespace {

void add_animation(Object& object, const Field& fields) {
  Animation& animation = object.add<Animation>();
  animation.autoplay = fields["autoplay"].flag_or(true);
  animation.clip = fields["clip"].clip();
  if (animation.clip) animation.add(animation.clip);
  for (const std::shared_ptr<Clip>& clip : fields["clips"].list(&Field::clip)) {
    if (clip) animation.add(clip);
  }
}

void add_spring_bone(Object& object, const Field& fields) {
  SpringBone& spring = object.add<SpringBone>();
  // A missing field falls back to the component's own default, and a value outside the range is
  // pulled in: 1.5 becomes 1.
  spring.stiffness = glm::clamp(fields["stiffness"].number_or(spring.stiffness), 0.0f, 1.0f);
  spring.damping = glm::clamp(fields["damping"].number_or(spring.damping), 0.0f, 1.0f);
  spring.limit = glm::clamp(fields["limit"].number_or(spring.limit), 0.0f, 180.0f);
}

void add_box_collider(Object& object, const Field& fields) {
  BoxCollider& box = object.add<BoxCollider>();
  box.center = fields["center"].vector();
  // Without a size the component keeps its default. A size of (-1, 2, 3) becomes (1, 2, 3).
  if (fields["size"]) box.size = glm::abs(fields["size"].vector());
}

const decltype(BundleTypes::components)& own_components() {
  static const decltype(BundleTypes::components) readers = {
      {"Animation", add_animation}, {"SpringBone", add_spring_bone}, {"BoxCollider", add_box_collider}};
  return readers;
}

/// Builds one instance: first the objects, then the components, which may refer to any of them.
class Instance {
 public:
  // `model_` is declared before `objects_`, so it is already set when the node count is read
  // through it.
  explicit Instance(std::shared_ptr<const Model> model) : model_(std::move(model)), objects_(model_->nodes.size()) {}

  // Recurses once per level, which the reader's limit on node depth keeps bounded. Children are
  // created without a name because the call for each child sets it.
  void add_tree(Object& object, int index) {
    const Model::Node& node = model_->nodes[index];
    objects_[index] = object;
    object.name = node.name;
    object.transform.local_position = node.position;
    object.transform.local_rotation = node.rotation;
    object.transform.local_scale = node.scale;
    object.set_active(extras(index)["active"].flag_or(true));
    if (node.mesh) add_renderer(object, node);
    if (node.lens) add_camera(object, *node.lens);
    for (const int child : node.children) add_tree(object.create_child(""), child);
  }

  void add_components() {
    const auto& others = global<BundleTypes>().components;
    // The engine's own components are added to all objects first, so a registered reader in the
    // second pass can already find them on any object.
    for (const auto* readers : {&own_components(), &others}) {
      for (std::size_t index = 0; index < objects_.size(); ++index) {
        // A node outside the trees that were added has no object.
        if (!objects_[index]) continue;
        for (const Field& fields : extras(index)["components"].items()) {
          const auto reader = readers->find(fields["type"].text());
          // A component of unknown type is passed over without an error.
          if (reader != readers->end()) reader->second(*objects_[index], fields);
        }
      }
    }
  }

 private:
  Field extras(std::size_t index) const { return {&model_->nodes[index].extras, model_, objects_}; }

  void add_renderer(Object& object, const Model::Node& node) const {
    const bool deforms = !node.mesh->data.joints.empty() || !node.mesh->data.shapes.empty();
    Renderer& renderer = deforms ? object.add<SkinnedRenderer>() : object.add<Renderer>();
    renderer.set_mesh(node.mesh);
    for (const int material : node.materials) renderer.materials.push_back(model_->materials[material]);
    for (int shape = 0; deforms && shape < std::ssize(node.weights); ++shape) {
      // The cast holds because `deforms` also chose the SkinnedRenderer above. Weights on a mesh
      // with neither joints nor shapes are ignored.
      static_cast<SkinnedRenderer&>(renderer).set_weight(shape, node.weights[shape]);
    }
  }

  static void add_camera(Object& object, const Model::Lens& lens) {
    // A glTF camera looks along -z, so ours sits on a child that is turned round.
    Object& holder = object.create_child("Camera");
    holder.transform.set_local_euler({0, 180, 0});
    Camera& camera = holder.add<Camera>();
    camera.field_of_view = lens.field_of_view;
    camera.orthographic_size = lens.orthographic_size;
    camera.near_clip = lens.near_clip;
    camera.far_clip = lens.far_clip;
  }

  std::shared_ptr<const Model> model_;
  std::vector<Ref<Object>> objects_;
};

}  // namespace

std::shared_ptr<Template> node_template(const std::shared_ptr<const Model>& model, int node) {
  // Checked here, so that a bad index fails when the template is asked for and not when it is
  // first built.
  require(!element(model->nodes, node, "node").parent, "a template is not a top node");
  return make_template(model->nodes[node].name, [=](Object& root) {
    Instance instance(model);
    instance.add_tree(root, node);
    instance.add_components();
  });
}

std::shared_ptr<Template> scene_template(const std::shared_ptr<const Model>& model, const std::string& name) {
  return make_template(name, [=](Object& root) {
    Instance instance(model);
    for (const int node : model->scene) instance.add_tree(root.create_child(""), node);
    instance.add_components();
    // Leaves the root without an Animation, and keeps front() below from reading an empty list.
    if (model->clips.empty()) return;

    Animation& animation = root.add<Animation>();
    for (const std::shared_ptr<Clip>& clip : model->clips) animation.add(clip).wrap = Wrap::loop;
    animation.clip = model->clips.front();
  });
}

}  // namespace Zandory
