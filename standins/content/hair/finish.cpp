/*
 * Gives a finished hair mesh its material, its baked shading and its joint weights. Shading
 * measures how open each vertex is among the hair, darkens it accordingly, and adds a transparent
 * shadow on the forehead from the same measurement. Weights pass from the head to chains of hair
 * joints as hair gets lower and further from the skull.
 */
#include "hair/finish.h"

#include "face/sculpt.h"
#include "hair/occlusion.h"
#include "hair/scalp.h"
#include "kit/shapes.h"
#include "kit/skeleton.h"

namespace Content {
namespace {

// Light and dark strands, side by side along u.
Image strands() {
  // Static, so the picture is painted once and then shared by all hairstyles.
  static const Image image =
      Painter(512, 2)
          .pixels([](vec2 at) {
            const auto wave = [&](float count) {
              const auto cell = static_cast<uint32_t>(at.x * count + count);
              return glm::mix(noise(cell), noise(cell + 1), ease(0, 1, glm::fract(at.x * count)));
            };
            return vec4(vec3(0.6f * wave(60) + 0.4f * wave(150)), 1);
          })
          .image();
  return image;
}

Weights along_chain(const std::string& chain, float y) {
  const float top = joint(chain + "0").position.y, bottom = joint(chain + "3").position.y;
  // The half shift gives a link full weight at its middle: halfway down, 3 * 0.5 - 0.5 = 1 means
  // link 1 alone. The cap of 1.999 keeps link + 1 at 2 or less, so joint 3 only marks the end.
  const float place = std::clamp(3 * (top - y) / (top - bottom) - 0.5f, 0.f, 1.999f);
  const int link = static_cast<int>(place);
  return blend({{chain + std::to_string(link)}}, {{chain + std::to_string(link + 1)}}, place - link);
}

Mesh forehead_shadow(const Occlusion& occlusion) {
  Mesh shadow = grid(30, 8, [&](Vertex& vertex, float u, float v) {
    const float azimuth = 128 * u - 64;
    const vec3 out = spot(azimuth, glm::mix(hairline(azimuth) - 3, 92.f, v));
    // Lifted slightly off the skin, so that the shadow doesn't coincide with it.
    vertex.position = HeadShape().hit(cranium_center, out) + out * 0.0015f;
    const float covered = 1 - occlusion.openness(vertex.position, glm::normalize(out + vec3(0, 0.7f, 0)));
    vertex.color = rgb(0x5a1408, 0.27f * covered * ease(1, 0.6f, v) * ease(0.5f, 0.42f, std::abs(u - 0.5f)));
  });
  return shadow.remove([](const Vertex& vertex) { return vertex.color.a < 0.01f; })
      .use({.shader = "Unlit/Transparent"});
}

}  // namespace

void dye(Mesh& hair, float ends) {
  const vec4 brown = rgb(0x644530);
  hair.use({.shader = "Zandory/Hair3D",
            .colors = {{"_MainColor", brown}, {"_EndColor", brown}},
            .textures = {{"_StrandTex", strands()}}});
  const float roots = ends > cranium_center.y ? 1.38f : 1.56f;
  hair.each([&](Vertex& vertex) { vertex.uv.y = 1 - ease(roots, ends, vertex.position.y); });
}

void bake_shade(Mesh& hair) {
  const Occlusion occlusion(hair);
  hair.each([&](Vertex& vertex) {
    // Fully enclosed hair keeps 60% of its brightness. The shadow is added only after this loop,
    // or it would be darkened as well.
    vertex.color = shade(vertex.color, 0.6f + 0.4f * occlusion.openness(vertex.position, vertex.normal));
  });
  hair.add(forehead_shadow(occlusion));
}

Weights swinging(vec3 point) {
  // Capping z at -0.01 treats points in front like points beside the head, and keeps the divisor
  // above zero.
  const float sideways = ease(0.35f, 0.85f, std::abs(point.x) / std::hypot(point.x, std::min(point.z, -0.01f)));
  const Weights chains =
      blend(along_chain("hair_back_", point.y), along_chain(point.x > 0 ? "hair_l_" : "hair_r_", point.y), sideways);
  // What lies on the skull stays there.
  return blend({{"head"}}, chains,
               ease(1.36f, 1.16f, point.y) * ease(0.2f, 0.42f, glm::distance(point, cranium_center)));
}

}  // namespace Content
