/*
 * Models shoes around the left foot of the physique, so they fit either sex without measurements
 * of their own. A form holds the heights of opening, sole and heel, and from it come the upper,
 * the sole, the edging and the laces or straps as separate meshes with the same angles. A shoe
 * function picks the numbers, joins the parts and adds its ornaments. As a last step the finished
 * left shoe gets its weights and is mirrored into a pair.
 */
#include "body/wardrobe.h"
#include "kit/shapes.h"

namespace Content {
namespace {

constexpr vec4 white = rgb(0xfffdf8);
constexpr int sides = 20;

// The left shoe's form. Angles are 0 at the toe.
struct Last {
  vec3 at(float y, float angle, float lift = 0) const { return physique(sex).leg.at(y, angle, room + lift); }
  // The front height holds where the cosine is above 0.9 and the back height where it is below
  // -0.5, with a slope along the sides.
  float opening(float angle) const { return glm::mix(back, front, ease(-0.5f, 0.9f, std::cos(angle))); }
  // The top of the sole, which climbs from the ball of the foot to the heel.
  float welt(float angle) const { return sole + heel * ease(0.05f, -0.02f, at(0.03f, angle).z); }

  // With a shine on the toe.
  Mesh upper(vec4 color) const {
    return grid(sides, front > 0.13f ? 11 : 7, [&](Vertex& vertex, float u, float v) {
      // The factor crowds the rows towards the sole, where the foot changes shape fastest: v = 0.5
      // is already 0.59 of the way. Ending 0.004 below the welt tucks the edge behind the sole.
      vertex.position = at(glm::mix(opening(u * tau), welt(u * tau) - 0.004f, v * (1.35f - 0.35f * v)), u * tau);
      const float shine = bell(vertex.position.y - 0.048f, 0.01f) * ease(0.8f, 1, std::cos(u * tau));
      vertex.color = glm::mix(color, vec4(1), 0.28f * shine);
    });
  }

  Mesh soled(vec4 color, float lift) const {
    return grid(sides, 4, [&](Vertex& vertex, float u, float v) {
      const float top = welt(u * tau);
      // Pairs of outward distance and height, one for each row: from just inside the upper, out
      // over the rim, down the side and under.
      const vec2 profile[] = {{-0.002f, top + 0.003f},
                              {lift, top},
                              {lift, top - sole + 0.004f},
                              {lift - 0.004f, top - sole},
                              {0, top - sole}};
      const vec2 point = profile[std::lround(v * 4)];
      // The outline is taken at the welt's height and the height is set afterwards, so the side
      // stands upright instead of following the foot.
      vertex.position = at(top, u * tau, point.x);
      vertex.position.y = point.y;
      // The last row collapses onto the foot's centre line, which closes the underside.
      if (v == 1) vertex.position.x = physique(sex).leg.middle(top).x;
      vertex.color = shade(color, v > 0.6f ? 0.8f : 1);
    });
  }

  // A padded edge around the opening.
  Mesh piping(vec4 color, float radius) const {
    return grid(sides, 3, [&](Vertex& vertex, float u, float v) {
      const float y = opening(u * tau) + radius * std::sin(v * 4.2f + 0.3f);
      // The first row goes 0.002 under the skin, so there is no gap to look into between leg and
      // shoe. The others curl over the edge and outwards.
      vertex.position = at(y, u * tau, v == 0 ? -room - 0.002f : -radius * std::cos(v * 4.2f + 0.3f));
      vertex.color = shade(color, v == 0 ? 0.6f : 1);
    });
  }

  // A lace or strap across the instep.
  Mesh across(float y, float reach, vec2 radii, vec4 color) const {
    const auto path = [&](float v) {
      const float angle = (2 * v - 1) * reach;
      // Raised by 0.002 in the middle, the lace sinks by about 0.0008 at its ends, which hides
      // them in the upper.
      return at(y, angle, 0.002f * std::cos(angle / reach * 2));
    };
    return tube(4, reach > 1 ? 10 : 3, path, [&](float) { return radii; }, {0, 1, 0}).tint(color);
  }

  Sex sex;
  float front, back;  // the opening's height
  float sole, heel;
  float room = 0.008f;
};

// The weights go on while there is only the left shoe, because leg_weights names left joints.
Mesh pair_of(Mesh shoe) {
  return shoe.each([](Vertex& vertex) { vertex.weights = leg_weights(vertex.position.y); }).add_mirror();
}

}  // namespace

Mesh sneakers(Sex sex, vec4 color, vec4 accent) {
  const Last last{sex, 0.102f, 0.1f, 0.021f, 0, 0.01f};
  // Painted as seen from the side: a toe cap, a patch on the heel and a stripe.
  const vec2 top_left(-0.07f, 0.125f), bottom_right(0.15f, 0.015f);
  Painter painter(192, 96);
  painter.view(top_left, bottom_right).clear(color);
  painter.ellipse({last.at(0.03f, 0).z, 0.03f}, {0.047f, 0.06f}).fill(white);
  painter.ellipse({-0.062f, 0.03f}, {0.03f, 0.055f}).fill(accent);
  painter.line({{-0.06f, 0.034f}, {0.07f, 0.034f}}).stroke(color == white ? accent : white, 0.006f);
  // The vertices stay white so that the picture alone gives the colour.
  Mesh shoe = last.upper(vec4(1)).use({.textures = {{"_MainTex", painter.image()}}});
  // Maps z and height onto the painted view: z = 0.04 at height 0.07 falls on (0.5, 0.5). Must run
  // before the sole and edging are added, as those are coloured by vertex and not by this picture.
  shoe.each([&](Vertex& v) { v.uv = (vec2(v.position.z, v.position.y) - top_left) / (bottom_right - top_left); });
  shoe.add(last.soled(white, 0.004f)).add(last.piping(accent, 0.005f));
  for (const float y : {0.06f, 0.071f, 0.084f}) shoe.add(last.across(y, 0.5f, vec2(0.0035f), white));
  return pair_of(shoe);
}

Mesh boots(Sex sex, vec4 color, vec4 cuff) {
  const Last last{sex, 0.19f, 0.19f, 0.018f, 0, 0.007f};
  Mesh shoe = last.upper(color).add(last.soled(shade(color, 0.42f), 0.005f)).add(last.piping(cuff, 0.005f));
  for (const float y : {0.068f, 0.085f, 0.108f, 0.134f, 0.16f}) shoe.add(last.across(y, 0.5f, vec2(0.0028f), cuff));
  return pair_of(shoe);
}

Mesh loafers(Sex sex, vec4 color) {
  const Last last{sex, 0.072f, 0.074f, 0.012f, 0};
  Mesh shoe =
      last.upper(color).add(last.soled(shade(color, 0.45f), 0.004f)).add(last.piping(shade(color, 0.8f), 0.003f));
  return pair_of(shoe.add(last.across(0.059f, 0.4f, vec2(0.004f), rgb(0xf0c05a))));
}

Mesh strap_shoes(Sex sex, vec4 color) {
  const Last last{sex, 0.047f, 0.072f, 0.011f, 0, 0.006f};
  Mesh shoe = last.upper(color).add(last.soled(shade(color, 0.5f), 0.003f)).add(last.piping(color, 0.003f));
  // A reach of 2 radians takes the strap far around the ankle. The front opening ends at 0.047, so
  // at 0.07 it crosses bare skin.
  shoe.add(last.across(0.07f, 2, {0.003f, 0.006f}, color));
  return pair_of(shoe.add(ellipsoid(last.at(0.07f, 1.1f, 0.003f), vec3(0.005f), 6, 4).tint(rgb(0xf0c05a))));
}

Mesh high_heels(Sex sex, vec4 color) {
  const Last last{sex, 0.046f, 0.084f, 0.007f, 0.036f, 0.005f};
  Mesh shoe = last.upper(color).add(last.soled(shade(color, 0.7f), 0.001f)).add(last.piping(color, 0.002f));
  const float x = physique(sex).leg.middle(0.04f).x;
  const Curve<vec2> taper{{0, vec2(0.021f)}, {0.4f, vec2(0.01f)}, {1, vec2(0.007f)}};
  // The heel starts at 0.046, a little above the welt's 0.043 at the back, so it is sunk into the
  // shoe, and it narrows down to the ground.
  shoe.add(tube(
               8, 4, [&](float v) { return vec3(x, 0.046f * (1 - v), -0.024f - 0.004f * v); }, taper)
               .tint(shade(color, 0.8f)));
  shoe.add(last.across(0.108f, 3.14f, {0.002f, 0.004f}, color));
  return pair_of(shoe.add(bow({}, 0.018f, color).transform(placement(last.at(0.046f, 0, 0.004f), turn(-50, 0, 0)))));
}

}  // namespace Content
