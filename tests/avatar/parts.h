#pragma once

#include "avatar/updaters/eye_shape_updater.h"

// Items small enough to make in a test.
namespace Zandory {

inline std::shared_ptr<Clip> clip_of(std::string name, float length) {
  auto clip = std::make_shared<Clip>();
  clip->name = std::move(name);
  clip->length = length;
  return clip;
}

/// With a mesh of its own that has three blend shapes and nothing to draw.
inline SkinnedRenderer& add_mesh(Object& object, std::string_view shader) {
  auto& renderer = object.add<SkinnedRenderer>();
  renderer.set_mesh(std::make_shared<Mesh>(MeshData{.shapes = {{"a", {}}, {"b", {}}, {"c", {}}}}));
  renderer.materials = {std::make_shared<Material>(shader)};
  return renderer;
}

inline std::shared_ptr<EyeShapeAsset> eye_shape_of(int index) {
  auto shape = std::make_shared<EyeShapeAsset>();
  shape->index = index;
  shape->model = make_template("Eyes", [](Object& root) {
    root.add<Animation>().clip = clip_of("blink", 10);
    add_mesh(root.create_child("Lids"), "Zandory/Eye3D");
    add_mesh(root.create_child("Lashes"), "Zandory/Eyelash3D");
  });
  return shape;
}

}  // namespace Zandory
