/*
 * Paints the lips, beard, blusher, freckles and tattoos, and defines brush(), which the eye
 * pictures use too. Lips, beard and blusher get a canvas from a chart and return an image, while
 * freckles and tattoos draw on a painter that the caller supplies. Positions are in the face's
 * coordinates, with x = 0 in the middle. Shapes that appear on both sides are worked out for
 * positive x and mirrored.
 */
#include "face/paint.h"

namespace Content {
namespace {

// Factors for a point: the first keeps it, the second mirrors it to the other side.
constexpr vec2 sides[] = {{1, 1}, {-1, 1}};

struct LipShape {
  float width;  // of the mouth's
  float upper, lower, bow, opacity;
};

float moustache(vec2 at) {
  // 0 in the middle and 1 at the end of the moustache; `at.x` must not be negative.
  const float along = at.x / 0.052f;
  const float middle = 1.2255f - 0.008f * along * along + 0.003f * std::sin(along * pi);
  // The root is held at 0 beyond the end, where it would be NaN. The last factor thins the middle
  // to 0.6 of the height, which parts the two halves.
  const float half = 0.0075f * std::sqrt(std::max(1 - along * along, 0.f)) * (0.6f + 0.4f * ease(0, 0.25f, along));
  return ease(0.001f, -0.001f, std::abs(at.y - middle) - half) * ease(1, 0.9f, along);
}

// The jaw, from the sideburns to the chin.
float jaw_growth(vec2 at, float softness) {
  // The height of the beard's upper edge by distance from the middle, from 1.215 at the chin to
  // 1.34 at the sideburns.
  static const Curve<float> top{{0, 1.215f},      {0.05f, 1.21f},   {0.08f, 1.199f}, {0.115f, 1.203f},
                                {0.155f, 1.228f}, {0.182f, 1.275f}, {0.195f, 1.34f}};
  const float slope = (top(at.x + 0.002f) - top(at.x)) / 0.002f;
  // The vertical gap is divided by the length of the slope to approximate the distance straight to
  // the edge. Near the sideburns the slope is about 5, so a gap of 0.01 counts as 0.002; otherwise
  // the edge would look far harder there than at the chin.
  return ease(softness, -softness, (at.y - top(at.x)) / std::hypot(1.f, slope));
}

float oval(vec2 at, vec2 center, vec2 radii) { return ease(1.06f, 0.94f, glm::length((at - center) / radii)); }

float growth(Beard style, vec2 at) {
  // The bare area around the lips, less a small patch under the lower lip where hair may grow.
  const float by_lips = oval(at, {0, 1.1985f}, {0.046f, 0.0195f}) * (1 - oval(at, {0, 1.177f}, {0.011f, 0.009f}));
  // Below 1.192 the height is held, so the oval continues downwards as a straight column. The
  // goatee needs its second oval to end that column at the chin.
  const float around_mouth = oval({at.x, std::max(at.y, 1.192f)}, {0, 1.192f}, {0.062f, 0.042f});
  switch (style) {
    case Beard::stubble: return 0.28f * std::max(jaw_growth(at, 0.014f), around_mouth) * (1 - by_lips);
    case Beard::moustache: return moustache(at);
    case Beard::goatee: return around_mouth * oval(at, {0, 1.185f}, {0.06f, 0.072f}) * (1 - by_lips);
    case Beard::full: return std::max(jaw_growth(at, 0.003f), around_mouth) * (1 - by_lips);
    default: return 0;
  }
}

void star(Painter& painter, vec2 center, float size) {
  std::vector<vec2> points;
  for (int i = 0; i < 10; ++i) {
    const float angle = i * tau / 10 + 0.25f;
    // Ten corners alternate between the full size and 0.48 of it, which gives five points.
    points.push_back(center + vec2(std::sin(angle), std::cos(angle)) * (i % 2 ? size * 0.48f : size));
  }
  painter.line(points, true).fill(ink());
}

void heart(Painter& painter, vec2 center, float size) {
  std::vector<vec2> points;
  for (int i = 0; i < 48; ++i) {
    const float t = i * tau / 48;
    const float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
    // The exponent must stay a whole number, because the sine is negative for half of the curve
    // and any other power of it is NaN.
    points.push_back(center + vec2(std::pow(std::sin(t), 3.f), y / 16) * size);
  }
  painter.line(points, true).fill(ink());
}

}  // namespace

void brush(Painter& painter, const std::function<vec2(float)>& path, const std::vector<float>& widths, vec4 color) {
  constexpr int steps = 32;
  const auto width = through(widths);
  // The first half holds one side from start to end, the second half the other side from end to
  // start, so the polygon never crosses over. With 32 steps, the start uses entries 0 and 65 and
  // the end uses 32 and 33.
  std::vector<vec2> outline(2 * steps + 2);
  for (int i = 0; i <= steps; ++i) {
    const float t = static_cast<float>(i) / steps;
    // The path is also asked slightly outside 0..1, from -0.01 to 1.01, and must keep moving: two
    // equal points would have no direction to normalise.
    const vec2 along = glm::normalize(path(t + 0.01f) - path(t - 0.01f));
    const vec2 aside = vec2(-along.y, along.x) * (width(t) / 2);
    outline[i] = path(t) + aside;
    outline[2 * steps + 1 - i] = path(t) - aside;
  }
  painter.line(outline, true).fill(color);
}

Image lips_picture(Lips style) {
  // Indexed by the style's value, so the rows must keep the order of the enumerators in Lips.
  constexpr LipShape shapes[] = {{0.92f, 0.0075f, 0.0115f, 0.22f, 0.62f},
                                 {1.02f, 0.0115f, 0.016f, 0.22f, 0.92f},
                                 {0.6f, 0.011f, 0.0135f, 0.42f, 0.9f},
                                 {1, 0.004f, 0.007f, 0.05f, 0.55f}};
  const LipShape lips = shapes[static_cast<int>(style)];
  const auto color_at = [&](vec2 at) {
    // `across` reaches 1 at the painted corner, but the line between the lips is still looked up
    // by the whole mouth's width. Narrow lips therefore stay on the mouth's real line.
    const float across = at.x / (mouth_half_width * lips.width), above = at.y - lip_line(at.x / mouth_half_width).y;
    const float arch = std::max(1 - across * across, 0.f);
    // The bow lowers the upper lip in the middle: the heart style falls from 0.011 to about 0.0064
    // there. The smaller exponent below keeps the lower lip full closer to the corners.
    const float height = above > 0 ? lips.upper * std::pow(arch, 1.1f) * (1 - lips.bow * bell(at.x, 0.005f))
                                   : lips.lower * std::pow(arch, 0.75f);
    const float cover = ease(0.0009f, -0.0009f, std::abs(above) - height) * ease(1.05f, 0.95f, std::abs(across));
    // The skin shows through as a sheen.
    const float sheen = 0.55f * spot({at.x, above}, {-0.005f, -0.5f * lips.lower}, {0.009f, 0.0022f});
    // The sheen lowers the opacity and not the colour, as the layer is tinted later and a white
    // spot would be tinted with it.
    return vec4(vec3(above > 0 ? 0.93f : 1), cover * lips.opacity * (1 - sheen));
  };
  return mouth_chart.canvas(192, 96).pixels(color_at).image();
}

Image beard_picture(Beard style) {
  if (style == Beard::none) return Painter(1, 1).image();
  Painter painter = face_chart.canvas(320, 320);
  // A soft base under the single hairs. growth() is defined for positive x only, so both this and
  // the hairs pass the absolute value.
  painter.pixels([&](vec2 at) { return vec4(vec3(0.9f), 0.92f * growth(style, {std::abs(at.x), at.y})); });
  const bool stubble = style == Beard::stubble;
  for (uint32_t hair = 0; hair < 7000; ++hair) {
    // Each hair takes three numbers in a row from the noise, for x, y and its shade, so no two
    // hairs share one.
    const vec2 root(0.42f * noise(3 * hair) - 0.21f, 1.11f + 0.22f * noise(3 * hair + 1));
    // Hairs above the mouth sweep outwards, the others slightly inwards, and both point down.
    const vec2 tip = root + vec2(root.y > 1.21f && std::abs(root.x) < 0.06f ? root.x * 0.06f : -root.x * 0.012f,
                                 stubble ? -0.001f : -0.004f);
    const vec2 middle = (root + tip) / 2.f;
    const float density = growth(style, {std::abs(middle.x), middle.y});
    // Roots are scattered over the whole lower face, so this is what shapes the beard. Stubble
    // never grows denser than 0.28, so a limit above that would remove its hairs.
    if (density < 0.1f) continue;
    painter.line({root, tip}).stroke(vec4(vec3(0.7f + 0.3f * noise(3 * hair + 2)), 0.8f * density), 0.0013f);
  }
  return painter.image();
}

Image blusher_picture(Blusher style) {
  if (style == Blusher::none) return Painter(1, 1).image();
  Painter painter = face_chart.canvas(192, 192);
  painter.pixels([&](vec2 at) {
    const vec2 left(std::abs(at.x), at.y);
    const float flush = style == Blusher::round ? 0.5f * ease(0.029f, 0.015f, glm::distance(left, {0.118f, 1.237f}))
                                                : 0.45f * spot(left, {0.117f, 1.243f}, {0.037f, 0.022f});
    // The eye model has no blusher, so it must end short of that.
    return ink(flush * ease(1, 1.22f, from_socket(at)));
  });
  for (int i = 0; style == Blusher::hatched && i < 4; ++i) {
    for (const vec2& side : sides) {
      // The slant is added after mirroring, so the strokes lean the same way on both cheeks.
      const vec2 middle = vec2(0.096f + 0.014f * i, 1.245f) * side, slant(0.004f, 0.008f);
      painter.line({middle - slant, middle + slant}).stroke(shade(ink(0.9f), 0.9f), 0.0035f);
    }
  }
  return painter.image();
}

void paint_freckles(Painter& painter, Freckles style) {
  if (style == Freckles::mole) {
    painter.ellipse({0.122f, 1.266f}, vec2(0.003f)).ellipse({-0.052f, 1.19f}, vec2(0.0033f)).fill(ink());
    return;
  }
  // With Freckles::none the count is 0 and the loop never runs, so nothing is divided by it.
  const uint32_t count = style == Freckles::dense ? 110 : style == Freckles::light ? 26 : 0;
  for (uint32_t i = 0; i < count; ++i) {
    // Steps of the golden ratio spread them evenly, and the noise hides the pattern.
    const float across = (i + noise(i)) / count * 2 - 1, up = glm::fract(i * 0.618f + 0.3f * noise(i + 300)) - 0.5f;
    // Dense freckles form one band that rises over the nose. Light ones leave the middle free:
    // adding 0.06 with the sign of `across` moves them to between 0.06 and 0.135 on either side.
    const vec2 at = style == Freckles::dense
                        ? vec2(0.145f * across, 1.252f + 0.024f * bell(across, 0.25f) + 0.036f * up)
                        : vec2(glm::sign(across) * 0.06f + 0.075f * across, 1.254f + 0.028f * up);
    // The noise offsets are 300 apart and the count is at most 110, so place, size and strength
    // never draw on the same numbers.
    painter.ellipse(at, vec2(0.0013f + 0.001f * noise(i + 600))).fill(ink(0.45f + 0.4f * noise(i + 900)));
  }
}

// Tattoo::none matches no branch and draws nothing, which as_halves() relies on.
void paint_tattoo(Painter& painter, Tattoo style) {
  if (style == Tattoo::heart) heart(painter, {-0.112f, 1.248f}, 0.015f);
  if (style == Tattoo::stars) {
    star(painter, {0.118f, 1.25f}, 0.015f);
    star(painter, {0.143f, 1.273f}, 0.009f);
    star(painter, {0.096f, 1.233f}, 0.006f);
  }
  for (int i = -1; style == Tattoo::whiskers && i <= 1; ++i) {
    for (const vec2& side : sides) {
      // The three whiskers fan out, 0.009 apart at the nose's end and 0.021 at the other.
      const auto path = [&](float t) { return vec2(0.085f + 0.065f * t, 1.24f + i * (0.009f + 0.012f * t)) * side; };
      brush(painter, path, {0.001f, 0.0055f, 0.004f, 0.0005f}, ink());
    }
  }
}

}  // namespace Content
