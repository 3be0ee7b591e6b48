/*
 * Draws small scenes made of strips and checks the pixels, either against stored golden pictures
 * or against colours worked out by hand. The scenes cover skinning, camera layers and order,
 * transparency, render targets and the shaders. The last test needs no picture: it checks the
 * camera's conversions between screen and world and the rays cast through them.
 */
#include <GLES3/gl3.h>

#include "platform/render/collider.h"
#include "platform/render/display.h"
#include "shapes.h"
#include "support/engine_test.h"
#include "support/golden.h"
#include "support/near.h"

namespace Zandory {
namespace {

using Drawing = GraphicsTest;

constexpr Color red{1, 0, 0, 1}, green{0, 0.7f, 0, 1}, blue{0, 0, 1, 1};

/// A strip of four rows whose top half follows "elbow", with one shape that widens its foot and one its tip.
MeshData arm() {
  MeshData mesh = strip(4);
  // The elbow's matrix moves a point at height 2 to the origin, which undoes the place that
  // posed_arm() gives the elbow when unbent.
  mesh.joints = {{"shoulder"}, {"elbow", compose({0, -2, 0}, no_rotation, Vec3(1))}};
  // Each row has two vertices, so 4 and 5 are the row at height 2. They follow both joints equally
  // to soften the bend, and 6 to 9 follow the elbow alone.
  for (std::size_t i = 4; i < mesh.details.size(); ++i) {
    mesh.details[i].joints = {0, 1, 0, 0};
    mesh.details[i].weights = i < 6 ? Vec4(0.5f, 0.5f, 0, 0) : Vec4(0, 1, 0, 0);
  }
  mesh.shapes = {{"foot", {{0, {{-0.6f, 0, 0}}}, {1, {{0.6f, 0, 0}}}}},
                 {"tip", {{8, {{-0.6f, 0, 0}}}, {9, {{0.6f, 0, 0}}}}}};
  return mesh;
}

SkinnedRenderer& posed_arm(Vec3 position, float bend, Color color) {
  Object& figure = Object::create("Figure");
  figure.transform.local_position = position;
  // The children bear the names that arm() gives its joints, and the skin is a sibling of the
  // shoulder, not part of the chain.
  figure.create_child("shoulder").create_child("elbow").transform.set_local({0, 2, 0}, {0, 0, bend});
  return show(figure.create_child("Skin"), arm(), color, "Toon");
}

TEST_F(Drawing, SkinsAndBlendsEachInstanceOnItsOwnEvenFarOut) {
  // Near 20000 neighbouring floats lie about 0.002 apart, so rounding in world coordinates could
  // show in the picture.
  const Vec3 far(20000);
  camera_at(far + Vec3(0, 2, -7));
  SkinnedRenderer& left = posed_arm(far + Vec3(-1.8f, 0, 0), 0, red);
  SkinnedRenderer& right = posed_arm(far + Vec3(0.7f, 0, 0), -60, blue);
  // Both renderers now share one mesh, so bend and weights must be kept for each renderer and not
  // in the mesh.
  right.set_mesh(left.mesh());
  // The weights change with each frame, so stale ones would show. After the last frame the left
  // foot is at 247, the right foot at -43 and the right tip at 50.
  for (int frame = 0; frame < 20; ++frame) {
    left.set_weight(0, 13.0f * frame);
    right.set_weight(0, 90 - 7.0f * frame);
    right.set_weight(1, 2.5f * (frame + 1));
    frames();
  }
  EXPECT_TRUE(matches_golden(display().read(), "skinning"));
  // Bent by -60 degrees, the 2 units above the elbow reach 2 * sin 60 = 1.73 to the right and only
  // 1 up. The bounds must follow: an unbent arm would reach height 4.
  EXPECT_GT(right.bounds().max.x, far.x + 0.7f + 1.7f);
  EXPECT_LT(right.bounds().max.y, far.y + 3.99f);
}

TEST_F(Drawing, CamerasKeepToTheirLayersViewportsAndOrder) {
  const Layer other = layer_named("Other");
  show(Object::create("Red"), strip(), red);
  Object& mirrored = Object::create("Mirrored");
  mirrored.layer = other;
  mirrored.transform.set_local({0.4f, -0.5f, 1}, {0, 0, 20});
  // A negative scale reverses the winding of the triangles, so front and back must be told apart
  // with that in mind.
  mirrored.transform.local_scale.x = -1;
  show(mirrored, strip(), green);
  Object& turned_away = Object::create("Turned away");
  // This strip stands nearer to the cameras than the red one and shows them its back.
  turned_away.transform.set_local({0, 0, -1}, {0, 180, 0});
  show(turned_away, strip(), black);

  Camera& inset = camera_at({0, 0, -3}, blue);
  inset.order = 1;
  inset.viewport = {0.5f, 0.6f, 0.45f, 0.35f};
  inset.orthographic_size = 1.2f;
  Camera& over = camera_at({1, 1.5f, -3});
  over.order = 2;
  // Without a background this camera clears nothing, so its one layer is laid over what the
  // earlier cameras drew.
  over.background.reset();
  over.mask = LayerMask::of(other);
  camera_at({0, 0.8f, -3}).mask = LayerMask::all().without(other);
  frames();
  const Image screen_image = display().read();
  EXPECT_TRUE(matches_golden(screen_image, "cameras"));
  EXPECT_EQ(screen.pixels(), screen_image.rgba);
}

TEST_F(Drawing, ATransparentPictureHasNoFringe) {
  // The background is white but fully transparent. Were it mixed into the edges, the dark shape
  // would get a light fringe.
  Camera& camera = camera_at({0, 0.5f, -2}, {1, 1, 1, 0});
  // The camera is drawn by hand below, so it is kept out of the engine's own frames.
  camera.set_enabled(false);
  camera.target = std::make_shared<RenderTarget>(Size{64, 64});
  for (const Color& color : {Color(0.1f, 0.05f, 0.1f, 1), Color(1, 0.95f, 0.8f, 1)}) {
    Object& shape = Object::create("Shape");
    // The tilt gives slanted edges, and with them the partly covered pixels that the test is
    // about.
    shape.transform.set_local_euler({0, 0, 17});
    show(shape, strip(), color);
    camera.render();
    const Image image = decode_image(encode_png(camera.target->read()));

    int edge_pixels = 0;
    for (int i = 0; i < 64 * 64; ++i) {
      const Color pixel = image.pixel(i % 64, i / 64);
      // A fully transparent pixel has no colour worth comparing.
      if (pixel.a == 0) continue;
      edge_pixels += pixel.a < 1;
      ASSERT_THAT(Vec3(pixel), Near(Vec3(color), 0.03f));
    }
    // Without this count the test would also pass if no pixel were partly covered.
    EXPECT_GT(edge_pixels, 40);
    shape.destroy_now();
  }
}

TEST_F(Drawing, ShowsTargetsAndForeignTexturesUprightAndLeavesNoGlObjectBehind) {
  {
    Image picture({1, 2}, red);
    picture.set_pixel(0, 1, blue);
    Texture foreign(picture);
    SkinnedRenderer& renderer = show(Object::create("Screen"), strip(), white);
    renderer.own_material()->set_texture("_MainTex", Texture::wrap(foreign.native(), picture.size));
    Camera& camera = camera_at({0, 0.5f, -1});
    camera.orthographic_size = 0.5f;
    RenderTarget target({8, 8});
    camera.render_into(target);
    Material dim("Unlit/Texture");
    dim.set_color("_Color", {0.5f, 0.5f, 0.5f, 1});
    target.filter(dim);
    target.resolve();

    // The next frames must go to the screen again, now showing the target's picture in place of
    // the foreign texture.
    screen.bind();
    renderer.own_material()->set_texture("_MainTex", target.texture());
    frames();
    // Red and blue were halved by the filter. Red was the lower pixel and must still be at the
    // bottom after passing through the target.
    EXPECT_THAT(display().read().pixel(96, 5), Near(Color(0.5f, 0, 0, 1), 0.02f));
    EXPECT_THAT(display().read().pixel(96, 250), Near(Color(0, 0, 0.5f, 1), 0.02f));
  }
  EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
  runtime.reset();
  for (int kind = 0; kind <= static_cast<int>(GlKind::program); ++kind) EXPECT_EQ(live_count(GlKind(kind)), 0) << kind;
}

TEST_F(Drawing, EveryShaderCompiles) {
  for (const ShaderFile& file : shader_files()) {
    if (!file.name.ends_with(".glsl")) continue;
    Shader shader(file.text);
    EXPECT_TRUE(Shader::find(shader.name())) << file.name;
    // A shader has one program for skinned meshes and one for others, and either could fail alone.
    for (const bool skinned : {false, true}) EXPECT_NO_THROW(shader.program(skinned)) << file.name;
  }
}

using Cameras = EngineTest;

TEST_F(Cameras, ConvertBetweenScreenAndWorldAndCastRays) {
  Camera& camera = camera_at({1, 0, 0});
  camera.transform().set_local_euler({0, 90, 0});
  camera.field_of_view = 90;
  camera.viewport = {0, 0.5f, 1, 0.5f};
  // Turned by 90 degrees, the camera looks along +x, so the point is 4 deep, 4 up and 2 to the
  // right. At 90 degrees of view, 4 units up fill the half height of 320 pixels, which makes 80
  // pixels a unit: 360 + 2 * 80 and 960 + 4 * 80.
  EXPECT_THAT(camera.world_to_screen({5, 4, -2}), Near(Vec3(360 + 160, 1280, 4), 0.01f));
  EXPECT_THAT(camera.screen_to_world({520, 1280, 4}), Near(Vec3(5, 4, -2)));

  // The farthest box is made first and one stands behind the camera, so the ray must choose by
  // distance. Scaled by 2, the box at 5 has its near face at 4.
  for (const float x : {9.0f, 5.0f, -3.0f})
    spawn<BoxCollider>(fmt::format("At {}", x)).transform().set_local({x, 0, 0}, {0, 90, 0}, 2);
  const Ray ray = camera.ray_through({360, 960});
  EXPECT_EQ(raycast(ray)->object->name, "At 5");
  EXPECT_THAT(raycast(ray)->point, Near(Vec3(4, 0, 0)));
  // The near face is 3 units from the camera, beyond a reach of 2.
  EXPECT_FALSE(raycast(ray, 2));
  EXPECT_FALSE(raycast(ray, 100, LayerMask::of(layer_named("Other"))));
  EXPECT_FALSE(raycast(camera.ray_through({600, 960})));
}

}  // namespace
}  // namespace Zandory
