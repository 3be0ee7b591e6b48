/*
 * Paints the iris, the lashes and the make-up around the eye. Lid pictures are drawn in the
 * coordinates of an EyeShape: an angle about the eye, positive along the upper lid and negative
 * along the lower, and a distance outside the lid's edge. trace() draws strokes in them, dust()
 * fills soft areas and lash_row() sets rows of lashes, all on a chart's canvas. The empty styles
 * return a single blank pixel.
 */
#include "face/paint.h"

namespace Content {
namespace {

constexpr int makeup_size = 160;

vec4 grey(float level, float alpha = 1) { return {level, level, level, alpha}; }

// A stroke that runs beside the lid's edge between two angles, at distances spread evenly along it.
void trace(Painter& painter, const EyeShape& eye, vec2 angles, const std::vector<float>& distances,
           const std::vector<float>& widths, vec4 color) {
  const auto outside = through(distances);
  brush(
      painter, [&](float t) { return eye.edge(glm::mix(angles.x, angles.y, t), outside(t)); }, widths, color);
}

// Powder: the function gets the angle about the eye, in -pi..pi, and the distance outside the lid's edge.
void dust(Painter& painter, const EyeShape& eye, const std::function<float(float, float)>& cover) {
  const vec2 center = (eye.edge(0) + eye.edge(pi)) / 2.f;
  painter.pixels([&](vec2 at) {
    const vec2 off = at - center;
    // Dividing by the eye's own half-width and height makes the angle agree with the one that
    // eye.edge() takes. The upper and lower lids differ in height, so the sign of `off.y` picks
    // the divisor.
    const float angle = std::atan2(off.y / (off.y > 0 ? eye.above : eye.below), off.x / eye.half_width);
    const float outside = glm::length(off) - glm::distance(eye.edge(angle), center);
    // A point inside the lids counts as distance 0, so the powder runs on under the edge. It fades
    // out before from_socket() reaches 1, where the eye model's share ends.
    return ink(cover(angle, std::max(outside, 0.f)) * ease(0.99f, 0.85f, from_socket(at)));
  });
}

// Lashes spread between two angles; they sweep towards the temple, and their lengths are spread evenly along the row.
void lash_row(Painter& painter, int count, vec2 angles, const std::vector<float>& lengths, float width) {
  for (int i = 0; i < count; ++i) {
    // `count` must be at least 2, or this divides by zero.
    const float place = static_cast<float>(i) / (count - 1), angle = glm::mix(angles.x, angles.y, place);
    // The sign turns both rows towards angle 0, the corner at the temple. A length of 0.02 gives a
    // sweep of 0.32.
    const float length = through(lengths)(place), sweep = -glm::sign(angle) * length * 16;
    const auto path = [&](float t) {
      // The factor runs from -0.9 at the root to 0.2 at the tip. A lash of length 0.02 placed at
      // angle 1 therefore starts near 1.29 and ends near 0.94, which makes the curl.
      return lash_eye.edge(angle + sweep * (2.1f * t - 1.0f * t * t - 0.9f),
                           (angle > 0 ? 0.002f : -0.0005f) + length * (0.15f * t + 0.75f * t * t));
    };
    brush(painter, path, {width / 2, width, width * 0.7f, 0.0002f}, ink());
  }
}

}  // namespace

Image iris_picture(Iris style) {
  constexpr float radius = 0.0315f;
  // The view is scaled so that the iris has radius 1; `reach` is the picture's half-width in that
  // unit.
  const float reach = iris_picture_reach / radius;
  const vec2 pupil = style == Iris::cat ? vec2(0.17f, 0.68f) : vec2(style == Iris::ringed ? 0.33f : 0.46f);
  Painter painter(192, 192);
  painter.view({-reach, reach}, {reach, -reach}).clear(grey(1)).pixels([&](vec2 at) {
    const float out = glm::length(at), angle = std::atan2(at.y, at.x);
    // Both multiples of the angle are whole numbers, so the rays meet without a seam where atan2
    // jumps from pi to -pi.
    const float fibres = std::sin(angle * 23 + 2 * std::sin(angle * 7)) * ease(0.4f, 0.7f, out);
    // Light enters from above and pools in the lower half.
    float level = glm::mix(0.3f, 0.52f, ease(0.6f, -0.3f, at.y)) + 0.23f * spot(at, {0.08f, -0.62f}, {0.5f, 0.24f});
    level += style == Iris::ringed ? 0.05f * fibres + 0.2f * bell(out - 0.5f, 0.1f) : 0.015f * fibres;
    level = glm::mix(level, 0.14f, ease(0.78f, 0.97f, out));
    // Dividing by the pupil's radii makes its outline 1 for a round pupil and a slit alike. This
    // comes after the fibres and the rim, so they cannot lighten the pupil.
    level = glm::mix(level, 0.06f, ease(1.07f, 0.93f, glm::length(at / pupil)));
    return grey(level, ease(1.02f, 0.98f, out));
  });
  if (style == Iris::starry) {
    const auto sparkle = [&](vec2 center, float size) {
      // Two crossed strokes, widest in the middle and pointed at the ends, make a star with four
      // points.
      for (const vec2& way : {vec2(size, 0), vec2(0, size)}) {
        brush(
            painter, [&](float t) { return center + way * (2 * t - 1); }, {0, size / 6, size * 0.6f, size / 6, 0},
            grey(1));
      }
    };
    sparkle({-0.33f, 0.3f}, 0.48f);
    sparkle({0.42f, -0.38f}, 0.26f);
  } else {
    const float size = style == Iris::bright ? 1 : 0.75f;
    painter.ellipse({-0.36f, 0.3f}, vec2(0.23f * size)).ellipse({0.4f, -0.34f}, vec2(0.1f * size)).fill(grey(1));
  }
  return painter.image();
}

Image lashes_picture(Lashes style) {
  if (style == Lashes::none) return Painter(1, 1).image();
  // Drawn around `lash_eye` and not around a given eye, so one picture serves the models of the
  // different eye shapes.
  Painter painter = lash_chart.canvas(256, 224);
  if (style == Lashes::natural) lash_row(painter, 2, {0.72f, 1.02f}, {0.019f, 0.016f}, 0.005f);
  if (style == Lashes::long_) lash_row(painter, 10, {0.35f, 2.2f}, {0.021f, 0.021f, 0.016f, 0.009f}, 0.0028f);
  if (style == Lashes::winged) lash_row(painter, 7, {0.2f, 1.1f}, {0.022f, 0.027f, 0.02f, 0.012f}, 0.005f);
  if (style == Lashes::doll) {
    lash_row(painter, 5, {0.6f, 1.9f}, {0.022f, 0.02f, 0.014f}, 0.0045f);
    // Negative angles put this shorter, finer row on the lower lid.
    lash_row(painter, 4, {-0.45f, -1.5f}, {0.01f, 0.006f}, 0.002f);
  }
  return painter.image();
}

Image eyelid_picture(Eyelid style, const EyeShape& eye) {
  if (style == Eyelid::none) return Painter(1, 1).image();
  Painter painter = left_eye_chart.canvas(makeup_size, makeup_size);
  // The eyeliner runs at `eye.line`, so the crease is counted from there and stays clear of it.
  const float above = eye.line + (style == Eyelid::deep ? 0.0095f : 0.005f);
  if (style == Eyelid::deep) {
    dust(painter, eye,
         [&](float angle, float out) { return 0.25f * bell(angle - 1.6f, 1.1f) * bell(out - above, 0.007f); });
  }
  // Drawn for the tired style as well, which then adds a shade and a fold below the eye.
  trace(painter, eye, {0.6f, 2.8f}, {above, above, above * 0.6f}, {0, 0.0018f, 0.002f, 0}, ink(0.6f));
  if (style == Eyelid::tired) {
    dust(painter, eye,
         [](float angle, float out) { return 0.3f * bell(angle + 1.8f, 0.8f) * bell(out - 0.005f, 0.006f); });
    trace(painter, eye, {-1.3f, -2.7f}, {0.007f, 0.008f, 0.006f}, {0, 0.002f, 0}, ink(0.55f));
  }
  return painter.image();
}

Image eye_shadow_picture(EyeShadow style, const EyeShape& eye) {
  if (style == EyeShadow::none) return Painter(1, 1).image();
  Painter painter = left_eye_chart.canvas(96, 96);
  dust(painter, eye, [&](float angle, float out) {
    // Full within 0.9 of angle 1.4 and gone at 1.7, which keeps it between -0.3 and 3.1, over the
    // upper lid.
    if (style == EyeShadow::soft) return 0.7f * ease(1.7f, 0.9f, std::abs(angle - 1.4f)) * bell(out, 0.017f);
    if (style == EyeShadow::winged) return 0.9f * bell(angle - 0.6f, 0.8f) * ease(0.03f, 0.012f, out);
    // Goes all round the eye, about 0.008 wide at its narrowest and up to 0.021 above the outer
    // half.
    return 0.9f * bell(out, 0.008f + 0.013f * bell(angle - 1.1f, 1.4f));
  });
  return painter.image();
}

Image eyeliner_picture(Eyeliner style, const EyeShape& eye) {
  if (style == Eyeliner::none) return Painter(1, 1).image();
  Painter painter = left_eye_chart.canvas(makeup_size, makeup_size);
  // Starts a little below the outer corner and follows the upper lid to the inner one; the lower
  // stroke of the ringed style overlaps it at both corners.
  trace(painter, eye, {-0.5f, 3.1f}, {0, eye.line, eye.line, eye.line * 0.8f, 0}, {0, 0.009f, 0.008f, 0.006f, 0.001f},
        ink());
  if (style == Eyeliner::ringed)
    trace(painter, eye, {0.2f, -3.2f}, {0.001f, 0}, {0.009f, 0.007f, 0.005f, 0.003f}, ink());
  if (style == Eyeliner::winged) {
    // The wing's tip lies beyond the outer corner and above it. The outline starts on the lower
    // lid and closes on the upper one, so it joins the stroke already drawn.
    const vec2 root = eye.edge(0.05f), tip = root + vec2(0.025f, 0.024f);
    painter
        .line({eye.edge(-0.5f), glm::mix(root, tip, 0.5f) - vec2(-0.002f, 0.005f), tip, eye.edge(1, eye.line + 0.003f)},
              true)
        .fill(ink());
  }
  return painter.image();
}

}  // namespace Content
