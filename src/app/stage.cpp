/*
 * Supplies the camera, the ground shadow and the field of view that scenes share. The camera's
 * object also carries a drawable that paints a vertical gradient wherever nothing opaque was
 * drawn. The shadow is a flat square whose look comes from its material.
 */
#include "app/stage.h"

#include "platform/core/object.h"
#include "platform/device/device.h"
#include "platform/render/flat.h"
#include "platform/render/renderer.h"

namespace Zandory {
namespace {

/// Fills what the camera on its object leaves empty.
class Gradient final : public Drawable {
 public:
  // Colours come in as 0 to 1 and are kept as bytes, so 0.5 is stored as 127.
  Gradient(Color top, Color bottom) : top_(top * 255.0f), bottom_(bottom * 255.0f) {}

  void submit(const View& view, std::vector<Draw>& draws) override {
    // Submission happens for views of other cameras too, and for views without one; the gradient
    // belongs to its own camera alone.
    if (!view.camera || &view.camera->object() != &object()) return;
    // On the far plane and after all else that is opaque, so that hidden pixels cost nothing.
    draws.push_back({.order = 1, .run = [this] {
                       // The corners are already in clip space, with z = 1 for the far plane, so
                       // both matrices are the identity and the camera's position and angle have
                       // no effect.
                       const FlatVertex a{{-1, -1, 1}, {}, bottom_}, b{{1, -1, 1}, {}, bottom_};
                       const FlatVertex c{{-1, 1, 1}, {}, top_}, d{{1, 1, 1}, {}, top_};
                       draw_flat(std::array{a, b, c, b, d, c}, material_, Mat4(1), Mat4(1));
                     }});
  }

 private:
  glm::u8vec4 top_, bottom_;
  Material material_{"Unlit/Color"};
};

}  // namespace

Camera& add_stage_camera(Vec3 position, float field_of_view, Color top, Color bottom) {
  Object& object = Object::create("Main Camera");
  object.transform.local_position = position;
  object.add<Gradient>(top, bottom);
  Camera& camera = object.add<Camera>();
  camera.is_main = true;
  camera.field_of_view = field_of_view;
  camera.far_clip = 100;
  return camera;
}

Object& add_ground_shadow(Object& parent, float radius) {
  MeshData square{.indices = {0, 1, 2, 1, 3, 2}, .parts = {{0, 6}}};
  for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
    // Moves a corner from 0..1 to -1..1 before scaling, so a radius of 0.42 gives a square 0.84
    // wide, centred on the parent. The unscaled corner serves as the texture coordinate.
    square.vertices.push_back({Vec3(2 * corner.x - 1, 0, 2 * corner.y - 1) * radius, {0, 1, 0}});
    square.details.push_back({.uv = corner});
  }
  Object& shadow = parent.create_child("Shadow");
  Renderer& renderer = shadow.add<Renderer>();
  renderer.set_mesh(std::make_shared<Mesh>(std::move(square)));
  renderer.materials = {std::make_shared<Material>("Zandory/Shadow")};
  return shadow;
}

float fitted_field_of_view(float at_9_by_16) {
  const auto [width, height] = device().screen;
  // How much taller the screen is than 9 by 16, and never less than 1, so wider screens keep the
  // given angle. At 1080 by 2340 it is about 1.22.
  const float taller = std::max(1.0f, static_cast<float>(height) / static_cast<float>(width) * 9 / 16);
  // The tangent of half the angle grows in proportion to the visible height, the angle itself does
  // not. With a factor of 1.22, 28 degrees become about 33.8.
  return 2 * glm::degrees(std::atan(std::tan(glm::radians(at_9_by_16) / 2) * taller));
}

}  // namespace Zandory
