/*
 * Draws small pictures and turns each into a sticker with a white border and a soft shadow.
 * plan_stickers() queues one job per picture, and the job hands the drawing function to die_cut(),
 * which runs it on a canvas of its own. The border follows whatever the function has painted, so a
 * drawing must leave its background empty. Within a drawing, later shapes cover earlier ones.
 */
#include "kit/workshop.h"
#include "pictures/motifs.h"

namespace Content {
namespace {

constexpr int pixels = 512;
constexpr vec4 ink = rgb(0x4a3040), white(1);

// A small smiling face, `size` from eye to eye.
void face(Painter& p, vec2 center, float size) {
  for (const float side : {-1, 1}) {
    const vec2 eye = center + vec2(side * size / 2, 0);
    p.ellipse(eye + vec2(side * 0.2f, 0.24f) * size, vec2(0.16f, 0.1f) * size).fill(rgb(0xff6f91, 0.55f));
    p.ellipse(eye, vec2(0.115f, 0.14f) * size).fill(ink);
    p.ellipse(eye - vec2(0.03f, 0.05f) * size, vec2(0.045f * size)).fill(white);
  }
  // Heights count downwards, so angles between 0 and pi lie below the centre and the arc is a
  // smile. Cutting 0.4 radians off both ends keeps it short.
  cairo_arc(p, center.x, center.y + 0.08f * size, 0.16f * size, 0.4f, pi - 0.4f);
  p.stroke(ink, 0.07f * size);
}

void heart(Painter& p) {
  trace(p, heart_outline(160), {0.5f, 0.49f}, 0.76f, -6).fill({0, 0.2f}, rgb(0xff9ab5), {0, 0.85f}, rgb(0xff4f7e));
  p.curve({{0.17f, 0.39f}, {0.2f, 0.31f}, {0.28f, 0.27f}}).stroke(rgb(0xffffff, 0.7f), 0.035f);
  face(p, {0.5f, 0.49f}, 0.24f);
}

void star(Painter& p) {
  // The wide stroke goes first and the fill then covers its inner part, which leaves a darker rim
  // around the star.
  trace(p, star_outline(5, 0.58f, 200), {0.5f, 0.53f}, 0.72f, 8).stroke(rgb(0xffbe2e), 0.07f);
  trace(p, star_outline(5, 0.58f, 200), {0.5f, 0.53f}, 0.74f, 8)
      .fill({0, 0.2f}, rgb(0xfff08a), {0, 0.85f}, rgb(0xffcf3f));
  face(p, {0.5f, 0.52f}, 0.2f);
}

void rainbow(Painter& p) {
  // The radius shrinks by 0.046 per band while the bands are 0.05 wide, so neighbours overlap
  // slightly and no gap shows between them.
  float radius = 0.33f;
  for (const uint32_t color : {0xff7a90, 0xffb45c, 0xffe270, 0x7fdca4, 0x7ab8ff}) {
    cairo_arc(p, 0.5, 0.6, radius, pi, tau);
    p.stroke(rgb(color), 0.05f);
    radius -= 0.046f;
  }
  // The clouds come after the bands to hide their cut ends.
  for (const float x : {0.27f, 0.73f}) {
    trace_cloud(p, {x, 0.63f}, 0.38f).fill({0, 0.5f}, rgb(0xf0f8ff), {0, 0.72f}, rgb(0xbfdcff));
    face(p, {x, 0.635f}, 0.1f);
  }
}

void cat(Painter& p) {
  constexpr vec4 fur = rgb(0xffb866), stripe = rgb(0xe8893a);
  // The ears are drawn before the head, which covers their bases.
  for (const float side : {-1, 1}) {
    const auto at = [=](float x, float y) { return vec2(0.5f + side * x, y); };
    p.curve({at(0.32f, 0.46f), at(0.32f, 0.25f), at(0.26f, 0.18f), at(0.07f, 0.33f)}, true).fill(fur);
    p.curve({at(0.28f, 0.38f), at(0.265f, 0.245f), at(0.15f, 0.33f)}, true).fill(rgb(0xff8fa3));
  }
  p.ellipse({0.5f, 0.55f}, {0.36f, 0.28f}).fill({0, 0.35f}, fur, {0, 0.8f}, rgb(0xffd9a0));
  p.ellipse({0.5f, 0.66f}, {0.14f, 0.11f}).fill(rgb(0xfff6e8));
  for (const float i : {-1, 0, 1}) {
    // The square of i shortens the outer stripes: the middle one ends at 0.39, the others at 0.37.
    p.line({{0.5f + 0.07f * i, 0.3f}, {0.5f + 0.06f * i, 0.39f - 0.02f * i * i}}).stroke(stripe, 0.03f);
    for (const float side : {-1, 1}) {
      p.line({{0.5f + side * 0.3f, 0.62f + 0.03f * i}, {0.5f + side * 0.4f, 0.62f + 0.055f * i}}).stroke(ink, 0.01f);
    }
  }
  face(p, {0.5f, 0.56f}, 0.29f);
  p.ellipse({0.5f, 0.575f}, {0.02f, 0.013f}).fill(rgb(0xf2647e));
}

void ice_cream(Painter& p) {
  const std::vector<vec2> cone = {{0.33f, 0.52f}, {0.67f, 0.52f}, {0.5f, 0.89f}};
  p.line(cone, true).stroke(rgb(0xf0b86e), 0.04f).line(cone, true).fill(rgb(0xf7cd8a));
  // The clip keeps the lattice inside the cone. It has to be undone by the restore below, or the
  // scoop and the cherry would be cut to the cone as well.
  cairo_save(p);
  cairo_clip(p.line(cone, true));
  for (int i = -4; i <= 4; ++i) {
    const float x = 0.5f + 0.08f * i;
    p.line({{x - 0.2f, 0.5f}, {x + 0.2f, 0.9f}})
        .line({{x + 0.2f, 0.5f}, {x - 0.2f, 0.9f}})
        .stroke(rgb(0xdc9c50), 0.011f);
  }
  cairo_restore(p);
  p.ellipse({0.5f, 0.37f}, {0.22f, 0.19f});
  // These circles share a path with the scoop, so one gradient colours both. They make its lower
  // edge wavy, with the outer ones slightly higher.
  for (int i = -2; i <= 2; ++i) p.ellipse({0.5f + 0.09f * i, 0.52f - 0.008f * i * i}, vec2(0.062f));
  p.fill({0, 0.2f}, rgb(0xc2f5e0), {0, 0.58f}, rgb(0x74d9ba));
  p.ellipse({0.53f, 0.16f}, vec2(0.056f)).fill(rgb(0xf0455f)).ellipse({0.512f, 0.143f}, vec2(0.014f)).fill(white);
  face(p, {0.5f, 0.38f}, 0.18f);
}

void daisy(Painter& p) {
  trace(p, blossom_outline(7, 420), vec2(0.5f), 0.8f, 10).fill({0, 0.1f}, rgb(0xe0c8ff), {0, 0.9f}, rgb(0xb08cff));
  p.ellipse(vec2(0.5f), vec2(0.19f)).fill({0, 0.3f}, rgb(0xfff08a), {0, 0.7f}, rgb(0xffcf3f));
  face(p, {0.5f, 0.485f}, 0.16f);
}

void strawberry(Painter& p) {
  p.curve({{0.5f, 0.26f},
           {0.75f, 0.3f},
           {0.8f, 0.52f},
           {0.65f, 0.79f},
           {0.5f, 0.88f},
           {0.35f, 0.79f},
           {0.2f, 0.52f},
           {0.25f, 0.3f}},
          true)
      .fill({0, 0.25f}, rgb(0xff7a80), {0, 0.9f}, rgb(0xf03a56));
  // Each x is a distance from the middle, used on both sides. The seed at 0 is drawn twice in the
  // same place, which changes nothing because its colour is opaque.
  for (const vec2& seed : {vec2(0.23f, 0.42f), {0.11f, 0.41f}, {0.17f, 0.66f}, {0.06f, 0.7f}, {0, 0.79f}}) {
    for (const float side : {-1, 1}) p.ellipse({0.5f + side * seed.x, seed.y}, {0.011f, 0.018f}).fill(rgb(0xffeeb0));
  }
  p.curve({{0.5f, 0.26f}, {0.51f, 0.18f}, {0.55f, 0.12f}}).stroke(rgb(0x3f9e58), 0.04f);
  // The leaves point 10, 50, 90, 130 and 170 degrees, fanning out below the stem, and the outer
  // ones are longer. A negative odd i leaves the remainder -1, which still counts as true, so the
  // colours alternate.
  for (int i = -2; i <= 2; ++i) {
    const vec2 leaf = vec2(0.5f, 0.23f) + vec2(turn(0, 0, 90 + 40 * i) * vec3(0.075f + 0.012f * i * i, 0, 0));
    p.ellipse(leaf, {0.075f + 0.008f * i * i, 0.04f}, 90 + 40 * i).fill(rgb(i % 2 ? 0x4fb868 : 0x6ccf7c));
  }
  face(p, {0.5f, 0.53f}, 0.22f);
}

void hi(Painter& p) {
  p.ellipse({0.5f, 0.46f}, {0.4f, 0.3f}).line({{0.24f, 0.62f}, {0.46f, 0.7f}, {0.2f, 0.85f}}, true);
  p.fill({0, 0.2f}, rgb(0x7fd0ff), {0, 0.8f}, rgb(0x5a8cff));
  // The letters are drawn twice, first darker and 0.014 lower as a shadow, then in white on top.
  for (const float drop : {0.014f, 0.f}) {
    const vec4 color = drop > 0 ? rgb(0x3f66d9) : white;
    // Slants the letters: a point at height 0.33 moves right by 0.013 and one at 0.59 moves left
    // by as much.
    const auto at = [=](float x, float y) { return vec2(x + 0.1f * (0.46f - y), y + drop); };
    p.line({at(0.28f, 0.33f), at(0.28f, 0.59f)}).line({at(0.44f, 0.33f), at(0.44f, 0.59f)});
    p.line({at(0.28f, 0.46f), at(0.44f, 0.46f)}).line({at(0.57f, 0.45f), at(0.57f, 0.59f)});
    p.line({at(0.7f, 0.33f), at(0.7f, 0.49f)}).stroke(color, 0.065f);
    p.ellipse(at(0.57f, 0.345f), vec2(0.038f)).ellipse(at(0.7f, 0.588f), vec2(0.038f)).fill(color);
  }
}

// Draws the art on a white backing that is cut a little outside it.
Image die_cut(void (*draw)(Painter&)) {
  Painter art(pixels, pixels), sticker(pixels, pixels);
  draw(art);
  // The surface is borrowed from the art's painter and not released here, so that painter has to
  // live until the last use below.
  cairo_surface_t* shape = cairo_get_target(art);
  // From here on units are pixels, as the radii and offsets below expect.
  cairo_identity_matrix(sticker);
  const auto spread = [&](float radius, float drop, vec4 color) {
    cairo_set_source_rgba(sticker, color.r, color.g, color.b, color.a);
    // Stamps the shape's silhouette 48 times around a circle, which widens it by the radius. At 22
    // pixels the stamps are about 3 pixels apart, close enough for a smooth edge.
    for (int i = 0; i < 48; ++i) {
      cairo_mask_surface(sticker, shape, radius * std::cos(tau * i / 48), radius * std::sin(tau * i / 48) + drop);
    }
  };
  // At an opacity of 0.02 the stamps add up to about 0.62 where all of them overlap and fade out
  // towards the rim. The shadow reaches 26 pixels below the art, 7 more than the white border laid
  // over it.
  spread(22, 4, rgb(0x302040, 0.02f));
  spread(19, 0, white);
  cairo_set_source_surface(sticker, shape, 0, 0);
  cairo_paint(sticker);
  return sticker.image();
}

}  // namespace

void plan_stickers(Workshop& workshop) {
  const std::pair<std::string, void (*)(Painter&)> stickers[] = {
      {"heart", heart},         {"star", star},   {"rainbow", rainbow},       {"cat", cat},
      {"ice_cream", ice_cream}, {"daisy", daisy}, {"strawberry", strawberry}, {"hi", hi}};
  for (const auto& sticker : stickers) {
    workshop.add("stickers/" + sticker.first + ".png",
                 [draw = sticker.second](const Path& file) { write_file(file, *die_cut(draw)); });
  }
}

}  // namespace Content
