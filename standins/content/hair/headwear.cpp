/*
 * Builds headgear from profiles swept round the hat dome, bands over the scalp and shapes placed
 * on them. Each public function gathers its parts in one mesh and ends in worn(), which gives them
 * a base material and binds them to the head. Parts whose vertex colour has an alpha of 0 keep
 * that colour, and the rest take the one passed to worn(). Parts that come in pairs are mirrored
 * before a headband is added, or the band would be doubled.
 */
#include "hair/accessories.h"
#include "hair/scalp.h"
#include "kit/shapes.h"
#include "kit/skeleton.h"
#include "props/props.h"

namespace Content {
namespace {

const quat tilt = turn(-hat_tilt, 0, 0);

// A colour that a trimming keeps when the hat is recoloured.
constexpr vec4 fast(uint32_t hex) { return rgb(hex, 0); }

Mesh fast(Mesh mesh) {
  return mesh.each([](Vertex& vertex) { vertex.color.a = 0; });
}

Mesh worn(Mesh mesh, uint32_t color, float shine) { return mesh.use(glossy(rgb(color), shine)).bind("head"); }

// The surface that a profile (slope, lift) sweeps around the dome.
Mesh dome(int sides, int rows, const std::vector<vec2>& profile) {
  return surface(sides, rows,
                 [curve = through(profile)](float u, float v) { return hat_dome(360 * u, curve(v).x, curve(v).y); });
}

// Closes the gap between a hat's rim and thin hair.
Mesh lining() { return dome(32, 1, {{hat_rim, 0.006f}, {hat_rim - 3, -0.05f}}).tint(shade(vec4(1), 0.55f)); }

// Raises every other column of a dome, like the ribs of knitting.
Mesh ribbed(Mesh mesh, int sides, float depth) {
  return mesh.each([=](Vertex& vertex) {
    // `sides` must match the mesh's columns, so that the product is the column's number, and be
    // even, so that the first and last column, which meet at the seam, are treated alike.
    if (std::lround(vertex.uv.x * sides) % 2) {
      vertex.position += vertex.normal * (depth * ease(0, 0.3f, vertex.uv.y));
    } else {
      vertex.color = shade(vertex.color, 0.84f);
    }
  });
}

// A band over the top of the head; `lift` is for degrees from the top.
Mesh headband(float reach, float lean, vec2 radii, const Curve<float>& lift) {
  const auto path = [&](float v) {
    const float angle = reach * (2 * v - 1);
    return scalp(turn(lean, 0, 0) * spot(90, angle), lift(std::abs(angle)));
  };
  return tube(8, 28, path, [=](float) { return radii; });
}

}  // namespace

Mesh beanie() {
  Mesh hat = ribbed(dome(72, 8, {{0, 0.03f}, {20, 0.022f}, {40, 0.012f}, {60, 0.006f}}), 72, 0.003f);
  // The cuff swells to 0.023, folds under at 71 degrees and ends 0.02 inside the dome, where its
  // edge is hidden.
  const std::vector<vec2> cuff = {{54, 0.004f}, {55, 0.019f}, {62, 0.023f}, {69, 0.019f}, {71, 0.002f}, {69, -0.02f}};
  hat.add(ribbed(dome(96, 6, cuff), 96, 0.003f)).add(lining());
  Mesh bobble = ellipsoid({}, vec3(0.052f), 16, 12).each([](Vertex& vertex) {
    // Vertices in one place round to one cell and get the same tuft, so the seam does not tear
    // open. Cells run from -21 to 21 on each axis, well within the step of 131, so no two share a
    // number.
    const glm::ivec3 cell = glm::round(vertex.position * 400.f);
    const float tuft = noise(cell.x + 131 * cell.y + 17161 * cell.z);
    vertex.position *= 0.92f + 0.16f * tuft;
    vertex.color = shade(fast(0xfffaf2), 0.92f + 0.08f * tuft);
  });
  return worn(hat.add(bobble.transform(placement(hat_dome(0, 0, 0.066f)))), 0xf2a93b, 0);
}

Mesh sun_hat() {
  constexpr vec4 straw = fast(0xf5dca0);
  Mesh hat = dome(36, 10, {{0, 0.006f}, {22, 0.012f}, {40, 0.018f}, {55, 0.011f}, {hat_rim, 0.008f}}).tint(straw);
  const Mesh brim = grid(48, 12, [&](Vertex& vertex, float u, float v) {
    // Out along the top and back underneath.
    const float out = std::min(1.08f * (1 - std::abs(2 * v - 1)), 1.f), wave = 0.008f * std::cos(5 * u * tau);
    // The top lies 0.005 above the middle and the underside 0.005 below, crossing over at the rim.
    // Wave and droop grow with the square of `out`, so the brim is level where it meets the hat.
    const float height = 0.005f * std::clamp(6 - 12 * v, -1.f, 1.f) + (wave - 0.016f) * out * out;
    vertex.position = hat_dome(360 * u, hat_rim, 0.004f) + tilt * around(360 * u, height, 0.125f * out);
    vertex.color = shade(straw, std::lround(v * 12) % 2 ? 0.93f : 1);
  });
  hat.add(brim).add(lining().tint(shade(straw, 0.7f)));
  // Without a tint, this ribbon takes the colour given to worn(), while the straw keeps its own.
  hat.add(dome(36, 4, {{56, 0.008f}, {56.5f, 0.016f}, {62, 0.016f}, {hat_rim, 0.014f}}));
  for (const vec2& flower : {vec2(44, 0.105f), vec2(62, 0.07f)}) {
    const mat4 place = placement(hat_dome(flower.x, 58, 0.03f), tilt * turn(-25, flower.x, 0), vec3(flower.y));
    hat.add(fast(blossom(rgb(0xffffff))).transform(place));
  }
  return worn(hat, 0xf2647e, 0);
}

Mesh cat_ears() {
  const Outline shape = traced(24, [](float angle) {
    // The sine of the half angle narrows the top to a tip: the half width is 0.21 at 45 degrees
    // from it, but 0.44 at 135.
    return vec2(0.66f * std::sin(angle) * (0.12f + 0.88f * std::sin(angle / 2)), 0.56f * std::cos(angle) + 0.1f);
  });
  Mesh ear = pillow(shape, 0.36f);
  ear.add(pillow(shape, 0.36f).tint(fast(0xffb8c9)).transform(placement({0, 0.04f, 0.1f}, no_turn, vec3(0.62f))));
  ear.transform(placement(scalp(turn(12, 0, 0) * spot(90, 34), 0.072f), turn(6, 8, -29), vec3(0.17f)));
  const Curve<float> lift = {{0, 0.047f}, {55, 0.047f}, {80, 0.036f}, {98, 0}};
  return worn(ear.add_mirror().add(headband(98, 12, {0.012f, 0.014f}, lift)), 0x3a3340, 0.15f);
}

Mesh crown() {
  constexpr int points = 6;
  const auto wall = [](float azimuth, float up, float out) {
    // `peak` is 1 at multiples of 60 degrees and 0 midway, so the wall is 0.155 high at a point
    // and 0.095 between. The pearls and gems below rely on those azimuths.
    const float peak = std::abs(2 * glm::fract(azimuth * points / 360) - 1), y = up * (0.095f + 0.06f * peak * peak);
    return around(azimuth, y, 0.098f + 0.1f * y + y * y + out);
  };
  Mesh hat = surface(8 * points, 11, [&](float u, float v) {
    const float side = 2 * v - 1;
    // Up the inside and down the outside. With 11 rows no vertex lies at side = 0, and the two
    // nearest both reach 1.1 * 10 / 11 = 1, which leaves a flat top edge 0.012 wide.
    return wall(360 * u, std::min(1.1f * (1 - std::abs(side)), 1.f), std::copysign(0.006f, side));
  });
  hat.add(lathe(32, 6,
                [](float v) { return vec2(0.106f + 0.011f * std::sin(v * tau), 0.04f + 0.011f * std::cos(v * tau)); }));
  for (int i = 0; i < points; ++i) {
    const float azimuth = 360.f * i / points;
    hat.add(ellipsoid(wall(azimuth, 1.03f, 0), vec3(0.013f), 8, 6).tint(fast(0xfff6f0)));
    hat.add(ellipsoid(wall(azimuth, 0.53f, 0.004f), {0.012f, 0.016f, 0.012f}, 8, 6)
                .tint(fast(i % 2 ? 0x3fa9f5 : 0xf0456b)));
  }
  const quat jaunty = turn(2, 0, -11);
  return worn(hat.transform(placement(scalp(jaunty * vec3(0, 1, 0), -0.002f), jaunty)), 0xffcf45, 1);
}

Mesh backward_cap() {
  constexpr int sides = 48;
  Mesh hat = dome(sides, 10, {{0, 0.004f}, {24, 0.005f}, {48, 0.008f}, {hat_rim + 2, 0.004f}}).each([](Vertex& vertex) {
    // The six seams, at columns 4, 12 and so on to 44, keep clear of the mesh's own edge at 0 and
    // 48.
    if (std::lround(vertex.uv.x * sides) % 8 == 4) vertex.color = shade(vertex.color, 0.82f);
  });
  const std::vector<vec2> band = {
      {hat_rim - 3, 0.004f}, {hat_rim - 2, 0.01f}, {hat_rim + 2, 0.009f}, {hat_rim + 2, -0.012f}};
  hat.add(dome(sides, 3, band).tint(fast(0xfafafa))).add(lining());
  hat.add(ellipsoid(hat_dome(0, 0, 0.005f), {0.018f, 0.011f, 0.018f}, 10, 6).tint(fast(0xfafafa)));
  hat.add(surface(16, 8, [](float u, float v) {
    const float across = 2 * u - 1,
                out = std::min(1.25f * (1 - std::abs(2 * v - 1)), 1.f) * std::sqrt(1 - across * across);
    // The bill arches: it rises by 0.02 in the middle and droops beyond 0.71 of its half width.
    // `out` is 0 at both sides, so it runs into the hat there.
    const float height = 0.005f * std::clamp(4 - 8 * v, -1.f, 1.f) + out * (0.02f - 0.04f * across * across);
    return hat_dome(180 + 58 * across, hat_rim, 0.002f) + tilt * vec3(0, height, -0.15f * out);
  }));
  const mat4 badge = placement(hat_dome(0, 52, 0.011f), turn(52 - hat_tilt - 84, 0, 0), {0.085f, 0.085f, 0.05f});
  return worn(hat.add(fast(star(rgb(0xffffff))).transform(badge)), 0x3f7be0, 0.1f);
}

Mesh headphones() {
  const Curve<vec2> shell = through<vec2>({{0, 0.082f}, {0.036f, 0.079f}, {0.058f, 0.066f}, {0.064f, 0.04f}});
  Mesh cup = lathe(20, 6, shell);
  cup.add(lathe(20, 8, [](float v) {
            return vec2(0.05f + 0.02f * std::sin(v * tau), 0.02f + 0.028f * std::cos(v * tau));
          }).tint(fast(0x3a3d4d)));
  cup.add(ellipsoid({0, 0.078f, 0}, {0.032f, 0.008f, 0.032f}, 16, 4).tint(fast(0xfafafa)));
  // The cup is made at the origin around the upright axis, so its parts must all be in before this
  // lays it against the ear.
  cup.transform(placement(left_ear + vec3(0.003f, 0.005f, 0), turn(0, 0, -95), {1.12f, 1, 1}));
  const Curve<float> lift = {{0, 0.086f}, {40, 0.082f}, {70, 0.066f}, {97, 0.06f}};
  const Curve<float> padding = {{0, 0.068f}, {40, 0.063f}, {52, 0.06f}};
  cup.add_mirror().add(headband(97, -2, {0.008f, 0.021f}, lift));
  return worn(cup.add(headband(52, -2, {0.018f, 0.017f}, padding).tint(fast(0x3a3d4d))), 0xf2545b, 0.6f);
}

}  // namespace Content
