/*
 * Builds props by merging simple parts into one mesh. Flat shapes become cushions through
 * pillow(), while marks and letters are made of strokes. candy() shades by height as the vertices
 * lie when it is called, so parts are placed and joined first, and a part gets its own call only
 * where it needs its own colour. confetti() tints its scraps itself.
 */
#include "props/props.h"

#include "kit/shapes.h"

namespace Content {
namespace {

// Lighter towards the top, like a sweet.
Mesh candy(Mesh mesh, vec4 color) {
  return mesh.use(glossy()).each(
      [&](Vertex& vertex) { vertex.color = glm::mix(color, vec4(1), 0.25f * ease(-0.2f, 0.6f, vertex.position.y)); });
}

// A thick line with round ends, which curves through the points.
Mesh stroke(const std::vector<vec2>& points, float radius, float end_radius) {
  const Curve<vec2> path = through(points);
  // Two points give 1 segment, three give 6 and four give 11. A single point would give a negative
  // number, so a line needs at least two.
  Mesh mesh = tube(
      8, 5 * static_cast<int>(points.size()) - 9, [&](float v) { return vec3(path(v), 0); },
      [&](float v) { return vec2(glm::mix(radius, end_radius, v)); });
  mesh.add(ellipsoid(vec3(points.front(), 0), vec3(radius), 8, 6));
  return mesh.add(ellipsoid(vec3(points.back(), 0), vec3(end_radius), 8, 6));
}

Mesh stroke(const std::vector<vec2>& points, float radius) { return stroke(points, radius, radius); }

Mesh note(vec2 head, float top) {
  // The stem starts within the right side of the tilted head, so the two join. `top` is the height
  // at which the stem ends, not its length.
  return ellipsoid({}, {0.2f, 0.15f, 0.11f})
      .transform(placement(vec3(head, 0), turn(0, 0, 22)))
      .add(stroke({head + vec2(0.145f, 0.04f), {head.x + 0.145f, top}}, 0.048f));
}

}  // namespace

Material glossy(vec4 color, float shine) {
  return {.shader = "Zandory/Gloss", .colors = {{"_Color", color}}, .floats = {{"_Shine", shine}}};
}

Mesh pillow(const Outline& outline, float thickness, int rows) {
  const int sides = static_cast<int>(outline.size());
  return surface(sides, rows, [&](float u, float v) {
    // Goes round the clockwise outline backwards, which decides the way the faces turn. u = 0 and
    // u = 1 both give point 0 and so close the seam; of 32 points, u = 1/32 gives point 31.
    const vec2& rim = outline[(sides - std::lround(u * sides)) % sides];
    // v runs from the middle of the front, at z = thickness / 2, over the rim at 0.5 to the middle
    // of the back.
    return vec3(rim * std::sin(v * pi), thickness / 2 * std::cos(v * pi));
  });
}

Mesh heart(vec4 color) { return candy(pillow(heart_outline(32), 0.42f, 10), color); }
Mesh star(vec4 color) { return candy(pillow(star_outline(5, 0.55f, 50), 0.3f, 6), color); }
Mesh sparkle(vec4 color) { return candy(pillow(sparkle_outline(24), 0.12f, 4), color); }
Mesh drop(vec4 color) { return candy(pillow(drop_outline(20), 0.42f), color); }

Mesh blossom(vec4 color) {
  return candy(pillow(blossom_outline(5, 40), 0.16f, 6), color)
      .add(candy(ellipsoid({}, {0.14f, 0.14f, 0.14f}, 10, 6), rgb(0xffd23f)));
}

Mesh music_note(vec4 color) {
  const Mesh flag = stroke({{0, 0.44f}, {0.1f, 0.32f}, {0.26f, 0.22f}, {0.28f, 0.04f}}, 0.07f, 0.04f);
  return candy(note({-0.16f, -0.34f}, 0.44f).add(flag), color);
}

Mesh music_notes(vec4 color) {
  // Its ends lie at the tops of the two stems, whose x are -0.3 + 0.145 and 0.25 + 0.145, so
  // moving a head means moving the beam.
  const Mesh beam = stroke({{-0.14f, 0.3f}, {0.38f, 0.42f}}, 0.078f);
  return candy(note({-0.3f, -0.35f}, 0.3f).add(note({0.25f, -0.23f}, 0.42f)).add(beam), color);
}

Mesh anger_mark(vec4 color) {
  Mesh mark;
  for (int i = 0; i < 4; ++i) {
    mark.add(stroke({{0.14f, 0.44f}, {0.21f, 0.21f}, {0.44f, 0.14f}}, 0.07f)
                 .transform(placement({}, turn(0, 0, 90 * i + 12))));
  }
  return candy(mark, color);
}

Mesh question_mark(vec4 color) {
  const std::vector<vec2> hook = {{-0.2f, 0.24f}, {-0.12f, 0.39f}, {0.06f, 0.43f}, {0.2f, 0.31f},
                                  {0.17f, 0.13f}, {0.03f, 0.01f},  {0, -0.12f}};
  return candy(stroke(hook, 0.085f).add(ellipsoid({0, -0.39f, 0}, vec3(0.105f))), color);
}

Mesh exclamation_mark(vec4 color) {
  return candy(stroke({{0, 0.38f}, {0, -0.11f}}, 0.125f, 0.07f).add(ellipsoid({0, -0.39f, 0}, vec3(0.105f))), color);
}

Mesh letter_z(vec4 color) {
  const vec2 corners[] = {{-0.3f, 0.36f}, {0.3f, 0.36f}, {-0.3f, -0.36f}, {0.3f, -0.36f}};
  Mesh letter;
  // One stroke for each line, since a single curve through all four corners would round them off.
  for (int i = 0; i < 3; ++i) letter.add(stroke({corners[i], corners[i + 1]}, 0.1f));
  return candy(letter, color);
}

Mesh balloon(vec4 color) {
  // The cosine term widens the upper half and narrows the lower: the radius is about 0.33 at v =
  // 0.25 but 0.27 at v = 0.75.
  Mesh skin = lathe(20, 14, [](float v) {
    return vec2(std::sin(v * pi) * (0.42f + 0.06f * std::cos(v * pi)), 0.5f * std::cos(v * pi));
  });
  const Mesh string = stroke({{0, -0.55f}, {0.04f, -0.85f}, {-0.04f, -1.2f}, {0.02f, -1.5f}}, 0.01f);
  return candy(skin.add(ellipsoid({0, -0.53f, 0}, {0.06f, 0.045f, 0.06f}, 8, 4)), color).add(candy(string, vec4(1)));
}

Mesh confetti(int scraps, uint32_t seed) {
  const uint32_t colors[] = {0xff5c8a, 0xffd23f, 0x3fc9c0, 0x9b7bff, 0xff9f2e, 0x5aa9ff};
  // Each scrap takes seven draws, so neighbouring seeds, which start 4099 apart, share none up to
  // 585 scraps.
  auto draw = [next = seed * 4099]() mutable { return 2 * noise(next++) - 1; };
  Mesh cloud;
  for (int i = 0; i < scraps; ++i) {
    Mesh scrap = surface(3, 1, [](float u, float v) { return vec3(2 * u - 1, 0.5f - v, 0.4f * std::sin(u * pi)); });
    // The flipped copy lets a scrap be seen from behind too.
    scrap.add(Mesh(scrap).flip());
    // Braces make the draws run from left to right. Parentheses would leave their order to the
    // compiler, and a seed could then give different clouds.
    const vec3 direction = glm::normalize(vec3{draw(), draw(), draw()}), angles{draw(), draw(), draw()};
    scrap.transform(placement(direction * (0.35f + 0.15f * draw()), turn(50 * angles.x, 50 * angles.y, 180 * angles.z),
                              vec3(0.028f)));
    cloud.add(scrap.tint(rgb(colors[i % std::size(colors)])));
  }
  return cloud.use(glossy(vec4(1), 0));
}

}  // namespace Content
