/*
 * Models each earring around its piercing as the origin, hanging down along negative y, from small
 * beads, wires and lathed shapes. The shared helper then moves that one earring to the left ear,
 * mirrors it for the right and binds both to the head. Each part is tinted as it is made, before
 * it is added to the rest.
 */
#include "hair/accessories.h"
#include "kit/shapes.h"
#include "props/props.h"

namespace Content {
namespace {

constexpr vec4 gold = rgb(0xf5c451), silver = rgb(0xd5dbe6);

// The pair, from the left one modelled around its piercing. They are turned to be seen from the front and the side.
Mesh pair_of(Mesh left) {
  // The earring must be in place before it is mirrored; material and binding come last so that
  // they cover both sides.
  return left.transform(placement({0.211f, 1.266f, 0.004f}, turn(0, 35, 0))).add_mirror().use(glossy()).bind("head");
}

Mesh bead(vec3 center, float radius, vec4 color) { return ellipsoid(center, vec3(radius), 10, 7).tint(color); }

Mesh wire(const std::vector<vec3>& path, vec4 color) {
  return tube(5, 4, through(path), [](float) { return vec2(0.0018f); }).tint(color);
}

// It hangs from the origin.
Mesh hoop(float radius, float thickness, vec4 color) {
  // The profile is a full circle, so the lathe yields a closed ring. Stood upright and lowered by
  // `radius`, its wire passes through the origin: hoop(0.034, 0.0042) reaches from y = 0.0042 down
  // to -0.0722.
  return lathe(22, 6,
               [=](float v) { return vec2(radius + thickness * std::sin(v * tau), thickness * std::cos(v * tau)); })
      .transform(placement({0, -radius, 0}, turn(90, 0, 0)))
      .tint(color);
}

}  // namespace

Mesh pearl_earrings() {
  return pair_of(
      bead({}, 0.007f, gold).add(wire({{}, {0, -0.02f, 0}}, gold)).add(bead({0, -0.03f, 0}, 0.016f, rgb(0xfff6f0))));
}

Mesh hoop_earrings() { return pair_of(hoop(0.034f, 0.0042f, gold)); }

Mesh star_earrings() {
  return pair_of(bead({}, 0.007f, gold)
                     .add(wire({{}, {0, -0.035f, 0}}, gold))
                     .add(star().transform(placement({0, -0.056f, 0}, no_turn, vec3(0.058f)))));
}

Mesh cherry_earrings() {
  const vec4 green = rgb(0x58b35c);
  Mesh cherries = bead({}, 0.007f, green);
  for (const vec3& fruit : {vec3(-0.012f, -0.058f, 0.004f), vec3(0.016f, -0.048f, 0)}) {
    // The middle point has 75% of the sideways way but only 45% of the drop, so the stem bows
    // outwards.
    cherries.add(wire({{}, fruit * vec3(0.75f, 0.45f, 1), fruit}, green)).add(bead(fruit, 0.0145f, rgb(0xe8304a)));
  }
  return pair_of(cherries);
}

Mesh stud_earrings() {
  return pair_of(
      ellipsoid({}, {0.013f, 0.013f, 0.007f}).tint(silver).add(bead({0, 0, 0.003f}, 0.0095f, rgb(0x2f8fe8))));
}

Mesh ring_earrings() { return pair_of(hoop(0.016f, 0.0048f, gold)); }

Mesh spike_earrings() {
  // Starts and ends at radius 0 to close both points. The upper one, at -0.022, is hidden in the
  // hoop's wire, which spans -0.021 to -0.027 there.
  const Curve<vec2> profile = through<vec2>({{0, -0.022f}, {0.009f, -0.033f}, {0.005f, -0.055f}, {0, -0.075f}});
  return pair_of(hoop(0.012f, 0.003f, silver).add(lathe(8, 3, profile).tint(rgb(0x3a3d4d))));
}

}  // namespace Content
