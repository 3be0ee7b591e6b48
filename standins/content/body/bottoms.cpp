/*
 * Makes skirts and trousers by two separate routes. A skirt is one function from angle and depth
 * to a point, which cloth, lining and frill all sample, so that they follow the same shape; its
 * weights are set last, over the finished mesh, from positions alone. Trousers go through
 * `Garment`, which takes a curve of room and a callback that paints each side, and gets its bands
 * before `mesh` is called.
 */
#include "body/wardrobe.h"
#include "kit/shapes.h"

namespace Content {
namespace {

constexpr vec4 crease = rgb(0x100820, 0.14f);

Garment trousers(Sex sex, float hem, const Curve<float>& room, const Print& print) {
  return {sex, {waistline, hem, room}, {0.19f, hem - 0.02f, waistline + 0.02f, 560}, print};
}

Ring waist(Sex sex, float y, float room) {
  Ring ring;
  for (int i = 0; i < 24; ++i) ring.push_back(physique(sex).trunk.at(y, i * tau / 24, room));
  return ring;
}

// A skirt is close at the waist, where a loose top covers it, and swings out below.
struct Skirt {
  vec3 at(float angle, float down) const {
    const Column& trunk = physique(sex).trunk;
    // The flare starts below 0.71 and grows from nothing to almost linear, so no kink shows. With
    // flare 0.3 and a hem at 0.455, the drop is 0.255 and the cloth stands out by 0.068, a quarter
    // more in front and behind.
    const float y = glm::mix(waistline, hem, down), drop = std::max(0.71f - y, 0.f);
    const vec3 close = trunk.at(y, angle, 0.009f), out(std::sin(angle), 0, std::cos(angle) * 1.25f);
    return vec3(close.x, y, close.z) + out * (flare * drop * drop / (drop + 0.03f) + fold(angle) * ease(0.7f, hem, y));
  }

  // The thighs push the cloth along, more so towards the hem.
  static void bind(Vertex& vertex) {
    const vec3 p = vertex.position;
    const Weights thighs = blend({{"thigh_r"}}, {{"thigh_l"}}, ease(-0.11f, 0.11f, p.x));
    // The clamp gives cloth below 0.68 the trunk weights of that height; from there the thighs'
    // share rises, to 0.8 at 0.5 and lower.
    vertex.weights = blend(trunk_weights({p.x, std::max(p.y, 0.68f), p.z}), thighs, 0.8f * ease(0.68f, 0.5f, p.y));
  }

  Mesh mesh(const Fabric& fabric, int columns) const {
    Painter painter(640, 224);
    fabric.paint(painter.view({-0.5f, waistline}, {0.5f, waistline - 0.35f}));
    Mesh cloth = grid(columns, 9, [&](Vertex& vertex, float u, float v) {
      // Of the nine rows of cells, eight cover the skirt: v = 8/9 already gives `down` = 1. The
      // last edge is then moved in and slightly up, which folds the hem under.
      const float angle = (u - 0.5f) * tau, down = std::min(v * 9 / 8, 1.f);
      vertex.position = at(angle, down);
      vertex.uv.y = down * (waistline - hem) / 0.33f;
      // Inward folds are darkened, outward ones stay at full brightness: a fold of -0.011 gives 1
      // - 0.014 * 11, about 0.85.
      vertex.color = shade(vec4(1), std::min(1 + (fold(angle) - 0.003f) * 11 * ease(0, 0.5f, down), 1.f));
      if (v < 1) return;
      vertex.position = at(angle, 0.96f) * vec3(0.97f, 1, 0.97f);
    });
    Mesh lining =
        surface(16, 2, [&](float u, float v) { return at(u * tau, 0.3f + 0.68f * v) * vec3(0.93f, 1, 0.93f); });
    cloth.use({.textures = {{"_MainTex", painter.image()}}});
    return cloth.add(lining.flip().tint(shade(fabric.color, 0.55f)));
  }

  Sex sex;
  float hem, flare;
  std::function<float(float)> fold;  // outwards at the hem, by angle
};

}  // namespace

Mesh flared_skirt(Sex sex, const Fabric& fabric, vec4 sash, vec4 frill, float hem) {
  const Skirt skirt{sex, hem, 0.4f, [](float angle) { return 0.011f * std::cos(angle * 10); }};
  Mesh mesh = skirt.mesh(fabric, 60);
  mesh.add(grid(100, 2, [&](Vertex& vertex, float u, float v) {
    // Each of the 25 waves has four columns. The frill's upper edge is tucked inside the skirt at
    // 0.975, and its lower edge swings between 1.007 and 1.043.
    const float wave = std::cos(u * tau * 25), spread = 0.975f + v * (0.05f + 0.018f * wave);
    vertex.position = skirt.at(u * tau, 0.98f) * vec3(spread, 1, spread) - vec3(0, v * (0.026f + 0.003f * wave), 0);
    vertex.color = shade(frill, v == 0 ? 0.78f : 0.95f + 0.05f * wave);
  }));
  mesh.add(Band{sash, 0.028f, 0.004f}.along(waist(sex, waistline + 0.008f, 0.011f), {0, -1, 0}));
  return mesh.each(Skirt::bind);
}

Mesh pleated_skirt(Sex sex, const Fabric& fabric) {
  // Four columns to a pleat: three climb gently and the fourth drops back.
  const auto pleat = [](float angle) { return 0.016f * (glm::fract(angle / tau * 18 + 0.125f) - 0.65f); };
  // The 0.125 in `pleat` puts the columns at 0.125, 0.375, 0.625 and 0.875 of a pleat, clear of
  // the jump at its end, where rounding could throw a column to either side.
  Mesh mesh = Skirt{sex, 0.455f, 0.3f, pleat}.mesh(fabric, 72);
  mesh.add(Band{shade(fabric.color, 0.8f), 0.022f, 0.003f}.along(waist(sex, waistline + 0.004f, 0.011f), {0, -1, 0}));
  return mesh.each(Skirt::bind);
}

Mesh jeans(Sex sex, const Fabric& fabric, vec4 thread, float hem) {
  const bool shorts = hem > 0.3f;
  const Curve<float> room = shorts ? Curve<float>{{hem, 0.02f}, {0.6f, 0.012f}, {0.7f, 0.009f}}
                                   : Curve<float>{{0.13f, 0.021f}, {0.26f, 0.013f}, {0.35f, 0.014f}, {0.7f, 0.009f}};
  Garment garment = trousers(sex, hem, room, [&](Painter& painter, Side side) {
    fabric.paint(painter);
    painter.line({{0, 0.55f}, {0, 0.78f}}).stroke(crease, 0.003f).glow({0, 0.55f}, {0.04f, 0.07f}, crease);
    if (side == Side::front)
      stitch(painter.curve({{0.02f, 0.74f}, {0.02f, 0.66f}, {0.014f, 0.635f}, {0, 0.625f}}), thread);
    on_both_sides(painter, [&] {
      if (side == Side::front) {
        const std::vector<vec2> pocket = {{0.058f, 0.745f}, {0.072f, 0.695f}, {0.135f, 0.672f}};
        // Traced twice, so that the stitching lies on top of the wide crease.
        stitch(painter.curve(pocket).stroke(crease, 0.007f).curve(pocket), thread);
      } else {
        const std::vector<vec2> pocket = {
            {0.028f, 0.68f}, {0.095f, 0.68f}, {0.092f, 0.62f}, {0.061f, 0.604f}, {0.03f, 0.62f}};
        stitch(painter.line(pocket, true).fill(crease).line(pocket, true), thread);
      }
    });
  });
  garment.band_top({rgb(0x7a4a2e), 0.02f, 0.005f});
  garment.sew(
      ellipsoid(garment.on_cloth({0, waistline - 0.009f}, 0.005f), {0.014f, 0.012f, 0.004f}, 8, 4).tint(rgb(0xf0c05a)));
  garment.band_bottom({glm::mix(fabric.color, vec4(1), 0.35f), 0.026f, 0.005f, 0.018f});
  return garment.mesh();
}

Mesh slacks(Sex sex, vec4 color) {
  const Curve<float> room{{0.11f, 0.024f}, {0.26f, 0.014f}, {0.35f, 0.016f}, {0.7f, 0.009f}};
  Garment garment = trousers(sex, 0.118f, room, [&](Painter& painter, Side) {
    painter.clear(color).line({{0, 0.55f}, {0, 0.78f}}).stroke(crease, 0.003f);
    on_both_sides(painter, [&] {
      painter.line({{0.068f, 0.64f}, {0.074f, 0.1f}}).stroke(rgb(0xffffff, 0.12f), 0.003f);
      painter.line({{0.08f, 0.745f}, {0.12f, 0.665f}}).stroke(crease, 0.004f);
    });
  });
  garment.band_top({shade(color, 0.6f), 0.02f, 0.004f});
  garment.band_bottom({color, 0.012f, 0.002f, 0.02f});
  return garment.mesh();
}

Mesh joggers(Sex sex, vec4 color, vec4 stripe) {
  // Narrow at the cuff and widest just above it, 0.014 against 0.024, which makes the leg billow
  // over the band.
  const Curve<float> room{{0.135f, 0.014f}, {0.18f, 0.024f}, {0.26f, 0.017f}, {0.35f, 0.019f}, {0.7f, 0.009f}};
  Garment garment = trousers(sex, 0.135f, room, [&](Painter& painter, Side) {
    painter.clear(color).glow({0, 0.55f}, {0.04f, 0.07f}, crease);
    std::vector<vec2> seam;
    for (int i = 0; i <= 13; ++i) {
      const float y = 0.12f + i * 0.05f;
      // The stripe takes its x from the column's side at angle pi / 2, room included, so it keeps
      // to the outer edge; the samples run from 0.12 to 0.77 and change from leg to trunk above
      // 0.58.
      const Column& column = y > 0.58f ? physique(sex).trunk : physique(sex).leg;
      seam.emplace_back(column.at(y, pi / 2, room(y)).x, y);
    }
    on_both_sides(painter, [&] { painter.curve(seam).stroke(stripe, 0.008f); });
  });
  garment.band_top({shade(color, 0.85f), 0.024f, 0.004f, 0.012f, true});
  garment.band_bottom({shade(color, 0.85f), 0.022f, 0.004f, 0.014f, true});
  return garment.mesh();
}

}  // namespace Content
