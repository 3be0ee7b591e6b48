/*
 * Times an engine frame against the same picture drawn by direct GL calls: a textured background
 * behind a skinned vase with swaying joints. The engine must draw a frame first, because BareLoop
 * borrows its shader programs together with the uniforms which that frame left in them. The bare
 * loop's first picture is then compared with the engine's, and timing starts only if every pixel
 * agrees. Both sides take their joint offsets from sway, and so from the engine's clock.
 */
#include <GLES3/gl3.h>

#include <cmath>
#include <numbers>

#include "platform/core/clock.h"
#include "platform/core/object.h"
#include "platform/core/scenes.h"
#include "platform/render/attributes.h"
#include "platform/render/camera.h"
#include "platform/render/flat.h"
#include "platform/render/skinned_renderer.h"
#include "ratio.h"

namespace Zandory::Bench {
namespace {

constexpr int joint_count = 24;
constexpr float distance = 3;

/// A vase of 30,000 triangles that fills about a third of the screen, each ring shared between two joints.
MeshData vase() {
  constexpr std::uint32_t rings = 150, sides = 100;
  MeshData mesh;
  for (std::uint32_t ring = 0; ring <= rings; ++ring) {
    const float v = static_cast<float>(ring) / rings;
    // Runs from 0 to 22.999, so that joint + 1 never passes 23, the last joint. Halfway up, along
    // is 11.4995: joint 11 weighs 0.5005 and joint 12 weighs 0.4995.
    const float along = v * (joint_count - 1.001f);
    const auto joint = static_cast<std::uint8_t>(along);
    // The last side repeats the first one's position with u = 1, so that the texture ends there
    // instead of running back to 0.
    for (std::uint32_t side = 0; side <= sides; ++side) {
      const float u = static_cast<float>(side) / sides;
      const Vec3 out(std::cos(2 * std::numbers::pi * u), 0, std::sin(2 * std::numbers::pi * u));
      mesh.vertices.push_back({out * (0.4f + 0.1f * std::sin(9 * v)) + Vec3(0, 2.6f * v - 1.3f, 0), out});
      mesh.details.push_back(
          {.uv = {u, v}, .joints = {joint, joint + 1, 0, 0}, .weights = {1 - along + joint, along - joint, 0, 0}});
      // b lies one ring above a, for example 0 and 101. The last ring and the last side start no
      // quad, and the index order matters because the bare loop culls faces.
      const std::uint32_t a = ring * (sides + 1) + side, b = a + sides + 1;
      if (ring < rings && side < sides) mesh.indices.insert(mesh.indices.end(), {a, a + 1, b, a + 1, b + 1, b});
    }
  }
  mesh.parts = {{0, static_cast<std::uint32_t>(mesh.indices.size())}};
  for (int joint = 0; joint < joint_count; ++joint) mesh.joints.push_back({std::to_string(joint)});
  return mesh;
}

float sway(int joint) { return 0.1f * std::sin(static_cast<float>(engine_clock().time()) + joint * 0.3f); }

struct Background final : Drawable {
  void submit(const View& view, std::vector<Draw>& draws) override {
    if (view.camera) draws.push_back({.order = -1, .run = [this] { fill_view(material); }});
  }

  Material material{"Unlit/Texture"};
};

// Expects the joints to be the object's first 24 children, in order.
struct Swaying final : Component {
  void update() override {
    for (int joint = 0; joint < joint_count; ++joint) object().child(joint)->transform.local_position.x = sway(joint);
  }
};

/// The same picture, with the same shaders, by GL calls alone.
class BareLoop {
 public:
  BareLoop(const Host::Screen& screen, const MeshData& mesh, Texture& picture)
      : screen_(screen), indices_(static_cast<GLsizei>(mesh.indices.size())), picture_(picture.native()) {
    glBindFramebuffer(GL_FRAMEBUFFER, target_.name());
    attach(color_, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(depth_, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    // One triangle covers the whole view: it reaches 3 where the view ends at 1, and its uv
    // reaches 2, which makes 1 at the view's edge.
    const FlatVertex corners[] = {{{-1, -1, -1}, {0, 0}}, {{3, -1, -1}, {2, 0}}, {{-1, 3, -1}, {0, 2}}};
    glBindVertexArray(corner_layout_.name());
    fill_buffer(GL_ARRAY_BUFFER, corners_.name(), corners, GL_STATIC_DRAW);
    set_attribute<FlatVertex>(Attribute::position, 3, GL_FLOAT, offsetof(FlatVertex, position));
    set_attribute<FlatVertex>(Attribute::uv, 2, GL_FLOAT, offsetof(FlatVertex, uv));
    set_attribute<FlatVertex>(Attribute::color, 4, GL_UNSIGNED_BYTE, offsetof(FlatVertex, color));
    mesh_.emplace(mesh).bind(0);
    // Reads back the vertex array that bind left current, so that frame can bind it without going
    // through Mesh.
    glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &mesh_layout_);
  }

  // The programs keep the uniforms that the engine's frame gave them.
  void frame() {
    std::vector<Vec4> rows(std::size_t{3} * most_joints);
    for (int joint = 0; joint < joint_count; ++joint) {
      // Three rows of a matrix that only moves: sideways by the sway, and back by the figure's
      // distance. Joint 2 fills rows 6 to 8. A turned or scaled joint in the scene would need
      // other rows here.
      std::ranges::copy(std::array{Vec4(1, 0, 0, sway(joint)), Vec4(0, 1, 0, 0), Vec4(0, 0, 1, distance)},
                        &rows[3 * joint]);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, target_.name());
    // glClear leaves the depth buffer alone while depth writes are off, so they are turned on
    // first.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // One binding serves both draws, since the background and the vase share the picture.
    glBindTexture(GL_TEXTURE_2D, picture_);

    // Keeps the background out of the depth buffer, so that it cannot hide the vase drawn after
    // it.
    glDepthMask(GL_FALSE);
    glUseProgram(flat_program_);
    glBindVertexArray(corner_layout_.name());
    glDrawArrays(GL_TRIANGLES, 0, 3);

    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glUseProgram(skinned_program_);
    fill_buffer(GL_UNIFORM_BUFFER, pose_.name(), rows, GL_STREAM_DRAW);
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, pose_.name());
    glBindVertexArray(mesh_layout_);
    glDrawElements(GL_TRIANGLES, indices_, GL_UNSIGNED_INT, nullptr);

    screen_.bind();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target_.name());
    // Resolves the four samples of each pixel into the screen. GL requires equal rectangles for a
    // multisampled source.
    glBlitFramebuffer(0, 0, screen_.width, screen_.height, 0, 0, screen_.width, screen_.height, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    // Waits for the drawing to end, so that the time measured includes it and not just the issuing
    // of commands.
    glFinish();
  }

 private:
  // Works on the framebuffer bound at the time, so target_ must be bound first. Colour and depth
  // need the same sample count for the framebuffer to be complete.
  void attach(GlObject& buffer, GLenum format, GLenum attachment) const {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.name());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, 4, format, screen_.width, screen_.height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.name());
  }

  const Host::Screen& screen_;
  GLsizei indices_;
  GLuint picture_;
  GLuint flat_program_ = Shader::find("Unlit/Texture")->program(false).program.name();
  GLuint skinned_program_ = Shader::find("Toon")->program(true).program.name();
  GLint mesh_layout_ = 0;
  std::optional<Mesh> mesh_;
  GlObject target_{GlKind::framebuffer}, color_{GlKind::renderbuffer}, depth_{GlKind::renderbuffer};
  GlObject corner_layout_{GlKind::vertex_array}, corners_{GlKind::buffer}, pose_{GlKind::buffer};
};

void frame_against_a_bare_gl_loop(benchmark::State& state) {
  Rig rig;
  rig.phone.start();
  const auto picture = std::make_shared<Texture>(Image({720, 1280}, {0.4f, 0.6f, 0.8f, 1}));
  scenes().add("Vase", [&] {
    Object::create("Camera").add<Camera>().object().add<Background>().material.set_texture("_MainTex", picture);
    Object& figure = Object::create("Figure");
    figure.transform.local_position.z = distance;
    for (int joint = 0; joint < joint_count; ++joint) figure.create_child(std::to_string(joint));
    figure.add<Swaying>();
    SkinnedRenderer& renderer = figure.add<SkinnedRenderer>();
    renderer.set_mesh(std::make_shared<Mesh>(vase()));
    renderer.materials = {std::make_shared<Material>("Toon")};
    renderer.materials[0]->set_texture("_MainTex", picture);
  });
  scenes().load("Vase");
  rig.frame();
  // Copied before the bare loop draws over the same screen.
  const std::vector<std::uint8_t> drawn = rig.phone.screen.pixels();

  BareLoop bare(rig.phone.screen, vase(), *picture);
  bare.frame();
  if (rig.phone.screen.pixels() != drawn) return state.SkipWithError("the floor draws another picture");
  compare(
      state, [&] { rig.frame(); }, [&] { bare.frame(); }, 1.3);
}
ZANDORY_BENCH(frame_against_a_bare_gl_loop, 100);

}  // namespace
}  // namespace Zandory::Bench
