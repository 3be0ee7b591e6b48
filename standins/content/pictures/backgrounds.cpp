// Backdrops keep their middle calm and their lower part level: that is where the avatars stand.

#include "kit/workshop.h"
#include "pictures/motifs.h"

namespace Content {
namespace {

constexpr vec4 white(1);

// Covers the whole square, so it has to come before everything else in a picture. Heights count
// downwards from 0 at the top.
void sky(Painter& p, uint32_t top, uint32_t horizon, float y) {
  p.box({0, 0}, {1, 1}).fill({0, 0}, rgb(top), {0, y}, rgb(horizon));
}

// Fills all below a rolling line.
void land(Painter& p, float y, float swell, float waves, float phase, vec4 top, vec4 bottom) {
  // The outline starts at the bottom right corner, goes to the bottom left and then follows the
  // rolling line from left to right, so closing it runs down the right side without crossing
  // itself. A swell of 0 gives a level edge.
  std::vector<vec2> edge = {{1, 1}, {0, 1}};
  for (int i = 0; i <= 200; ++i) edge.emplace_back(i / 200.f, y + swell * std::sin(i / 200.f * tau * waves + phase));
  // The gradient starts at the highest possible crest and ends a quarter of the picture below the
  // line, but no lower than the bottom edge: with y at 0.79 it ends at 1, not 1.04.
  p.line(edge, true).fill({0, y - swell}, top, {0, std::min(y + 0.25f, 1.f)}, bottom);
}

// In each place, x and y are the centre and z is the width. The gradient scales with the width, so
// small clouds are shaded like large ones.
void clouds(Painter& p, const std::vector<vec3>& places, vec4 top, vec4 bottom) {
  for (const vec3& at : places)
    trace_cloud(p, at, at.z).fill({0, at.y - 0.1f * at.z}, top, {0, at.y + 0.25f * at.z}, bottom);
}

// Painted from far to near: sun, clouds, hills, trees, the near field and last its flowers. Each
// layer hides part of the ones before, so the order matters.
void meadow(Painter& p) {
  sky(p, 0x7cc8ff, 0xe8f8ff, 0.62f);
  p.glow({0.82f, 0.15f}, vec2(0.28f), rgb(0xfffbd0, 0.8f)).ellipse({0.82f, 0.15f}, vec2(0.07f)).fill(rgb(0xfff3a0));
  clouds(p, {{0.17f, 0.17f, 0.26f}, {0.55f, 0.09f, 0.13f}, {0.9f, 0.33f, 0.22f}, {0.36f, 0.39f, 0.12f}}, white,
         rgb(0xe6f3ff));
  land(p, 0.58f, 0.035f, 1.3f, 2.6f, rgb(0xb4e6cf), rgb(0xd6f2d8));
  land(p, 0.65f, 0.03f, 0.9f, 4.2f, rgb(0x9fdf9a), rgb(0xc8efa8));
  // x and y give the foot of the trunk and z the scale. A tree of 0.125 at height 0.72 has its
  // crown centred 0.2125 higher, at 0.5075.
  for (const vec3& tree : {vec3(0.09f, 0.72f, 0.125f), {0.24f, 0.66f, 0.055f}, {0.92f, 0.73f, 0.1f}}) {
    const vec2 top = vec2(tree) - vec2(0, 1.7f * tree.z);
    p.line({tree, top}).stroke(rgb(0xb5835f), 0.22f * tree.z);
    // Seven circles, 51 degrees apart, go nearly once around the top of the trunk. They form one
    // path, so a single gradient runs across the whole crown.
    for (int i = 0; i < 7; ++i)
      p.ellipse(top + vec2(turn(0, 0, 51 * i) * vec3(0.55f * tree.z, 0, 0)), vec2(0.56f * tree.z));
    p.fill(top - tree.z, rgb(0xffdbe8), top + tree.z, rgb(0xff9fc0));
  }
  land(p, 0.73f, 0.014f, 0.6f, 2.8f, rgb(0xb5e87f), rgb(0x7fd06e));
  for (int i = 0; i < 46; ++i) {
    const vec2 at(scattered(i).x, 0.76f + 0.23f * scattered(i).y);
    // Leaves out the flowers where the avatars stand. Dividing by the half axes turns the ellipse
    // into a unit circle: at height 0.84, a flower at x 0.6 gives 0.37 and is skipped, while one
    // at 0.8 gives 1.11 and stays.
    if (glm::length((at - vec2(0.5f, 0.84f)) / vec2(0.27f, 0.1f)) < 1) continue;
    // Flowers grow towards the viewer, from 0.014 at height 0.76 to about 0.044 at 0.99.
    const float size = 0.014f + 0.13f * (at.y - 0.76f);
    trace(p, blossom_outline(5, 60), at, size, 37 * i).fill(i % 3 ? white : rgb(0xffc2d9));
    p.ellipse(at, vec2(0.15f * size)).fill(rgb(0xffcf3f));
  }
}

void palm(Painter& p, vec2 foot, vec2 top, float size) {
  // The middle point is moved against the lean, so the trunk bows instead of running straight.
  p.curve({foot, glm::mix(foot, top, 0.5f) - vec2(0.3f * (top.x - foot.x), 0), top})
      .stroke(rgb(0xb98a62), 0.15f * size);
  for (int i = 0; i < 7; ++i) {
    // The leaves fan from 170 to 371 degrees, over the top of the trunk and slightly below level
    // at both ends. The droop grows with the sideways reach, so the upright leaf in the middle
    // hardly bends.
    const vec2 out = vec2(turn(0, 0, 170 + 33.5f * i) * vec3(size, 0, 0)), droop(0, 0.4f * std::abs(out.x));
    const vec2 middle = top + out * 0.55f, half_width = vec2(-out.y, out.x) * 0.13f;
    p.curve({top, middle + half_width, top + out + droop});
    const vec2 bulge = middle - half_width * 1.4f;
    // Continues from the leaf's tip, where the curve above ended, back along the other edge to the
    // trunk, so the leaf is a closed shape before it is filled.
    cairo_curve_to(p, bulge.x, bulge.y, bulge.x, bulge.y, top.x, top.y);
    p.fill(top, rgb(0x2f9e6e), top + out, rgb(i % 2 ? 0x5fd08a : 0x7fdc8c));
  }
  for (const float side : {-1, 1})
    p.ellipse(top + vec2(0.08f * side, 0.08f) * size, vec2(0.085f * size)).fill(rgb(0x8a5f42));
}

void beach(Painter& p) {
  sky(p, 0x5cc2ff, 0xe4faff, 0.56f);
  clouds(p, {{0.8f, 0.16f, 0.27f}, {0.52f, 0.3f, 0.11f}, {0.95f, 0.43f, 0.18f}, {0.3f, 0.48f, 0.14f}}, white,
         rgb(0xeef6ff));
  // Without swell or waves the edge is a level horizon. It lies above 0.56, where the sky's
  // gradient ends.
  land(p, 0.53f, 0, 0, 0, rgb(0x38b0e8), rgb(0x9af0e0));
  for (int i = 0; i < 26; ++i) {
    const vec2 at(scattered(i).x, 0.545f + 0.13f * scattered(i).y);
    p.line({at, at + vec2(0.02f + 0.04f * noise(i), 0)}).stroke(rgb(0xffffff, 0.5f), 0.004f);
  }
  p.line({{0.8f, 0.545f}, {0.8f, 0.46f}, {0.755f, 0.545f}}, true).fill(white);
  p.line({{0.805f, 0.545f}, {0.805f, 0.48f}, {0.835f, 0.545f}}, true).fill(rgb(0xffd23f));
  p.line({{0.75f, 0.55f}, {0.84f, 0.55f}, {0.825f, 0.567f}, {0.765f, 0.567f}}, true).fill(rgb(0xf2647e));
  // The white land is surf. The sand drawn over it rolls at a different rate, so the strip left
  // between them varies in width; it never closes, since the surf's edge stays above 0.714 and the
  // sand's below 0.717.
  land(p, 0.705f, 0.009f, 3.2f, 0, white, white);
  land(p, 0.728f, 0.011f, 2.4f, 1, rgb(0xf5d9a4), rgb(0xffefc8));
  palm(p, {0.06f, 0.8f}, {0.14f, 0.25f}, 0.23f);
  trace(p, star_outline(5, 0.45f, 100), {0.16f, 0.91f}, 0.09f, 20).fill(rgb(0xff8f7a));
  trace(p, star_outline(5, 0.45f, 100), {0.78f, 0.95f}, 0.05f, -12).fill(rgb(0xffb45c));
  p.ellipse({0.9f, 0.87f}, {0.062f, 0.014f}).fill(rgb(0xb98a62, 0.3f));
  // The ball is three tilted ellipses of equal height, with half widths 0.06, 0.039 and 0.018.
  // Each covers the middle of the one before, which leaves curved stripes at the sides.
  float width = 0.06f;
  for (const uint32_t stripe : {0xf2647e, 0xffffff, 0x5aa9ff}) {
    p.ellipse({0.9f, 0.812f}, {width, 0.06f}, 25).fill(rgb(stripe));
    width -= 0.021f;
  }
}

void night(Painter& p) {
  sky(p, 0x232566, 0xd98fc4, 0.8f);
  for (int i = 0; i < 130; ++i) {
    const vec2 at = scattered(i) * vec2(1, 0.62f);
    // Every ninth star is a glowing sparkle and the others are dots, which fade from an opacity of
    // 0.9 at the top to 0.28 at the lowest place, 0.62.
    if (i % 9) {
      p.ellipse(at, vec2(0.001f + 0.002f * noise(i))).fill(rgb(0xffffff, 0.9f - at.y));
    } else {
      trace(p.glow(at, vec2(0.025f), rgb(0xfff3c0, 0.3f)), sparkle_outline(48), at, 0.025f + 0.025f * noise(i))
          .fill(rgb(0xfff3c0));
    }
  }
  p.glow({0.8f, 0.18f}, vec2(0.22f), rgb(0xfff3c0, 0.35f)).ellipse({0.8f, 0.18f}, vec2(0.085f)).fill(rgb(0xfff6d0));
  p.ellipse({0.775f, 0.15f}, vec2(0.017f))
      .ellipse({0.835f, 0.2f}, vec2(0.022f))
      .ellipse({0.78f, 0.22f}, vec2(0.01f))
      .fill(rgb(0xf5e4b0));
  clouds(p, {{0.92f, 0.27f, 0.22f}, {0.1f, 0.36f, 0.24f}}, rgb(0x9a88d8), rgb(0x7a62b4));
  for (const int row : {0, 1}) {
    for (int i = 0; i < 12; ++i) {
      // The nearer row is shifted left by half a step, so its houses stand in front of the gaps of
      // the farther one.
      const float x = (i - 0.5f * row) / 11, edge = std::abs(x - 0.46f);
      // Roofs rise with the distance from x 0.46, which keeps the skyline low in the middle.
      const float top = 0.62f + 0.07f * row - 0.2f * edge - 0.08f * noise(i + 20 * row);
      trace_rounded_box(p, {x, top}, {x + 0.084f, 0.9f}, 0.008f).fill(rgb(row ? 0x4d4296 : 0x8868b8));
      // Only the nearer row has windows, three to a floor: number 7 is the middle one of floor 2,
      // counted from 0 at the roof. Those that run past the foot of a house are covered by the
      // land drawn later.
      for (int window = 0; row && window < 30; ++window) {
        const int floor = window / 3;
        const vec2 at(x + 0.014f + 0.021f * (window % 3), top + 0.018f + 0.03f * floor);
        p.box(at, at + vec2(0.012f, 0.016f)).fill(noise(31 * i + window) > 0.55f ? rgb(0xffe39a) : rgb(0x6256ac));
      }
    }
  }
  // Half a wave starting at pi makes one gentle rise with its crest in the middle of the picture.
  land(p, 0.79f, 0.012f, 0.5f, pi, rgb(0x7468c4), rgb(0x3d3884));
  p.glow({0.5f, 0.88f}, {0.5f, 0.1f}, rgb(0xe0c0ff, 0.4f));
}

void party(Painter& p) {
  const uint32_t colors[] = {0xff7a9c, 0xffd24f, 0x5fd6c4, 0xa88cff, 0x6fb6ff};
  sky(p, 0xffd3e2, 0xffe9dc, 0.75f);
  for (int i = 0; i < 16; ++i) {
    const vec2 center(0.5f, 0.55f);
    // Each of the 16 rays spans half of its 22.5 degree step, so white and background alternate
    // evenly. A length of 1 reaches beyond every corner.
    const auto ray = [&](float at) { return center + vec2(turn(0, 0, 22.5f * (i + at)) * vec3(1, 0, 0)); };
    p.line({center, ray(0.25f), ray(0.75f)}, true).fill(rgb(0xffffff, 0.3f));
  }
  p.glow({0.5f, 0.55f}, vec2(0.4f), rgb(0xfffaf0, 0.9f));
  land(p, 0.77f, 0, 0, 0, rgb(0xd9c4ff), rgb(0xf0e4ff));
  for (int i = 0; i < 90; ++i) {
    const vec2 at = scattered(i);
    if (glm::distance(at, vec2(0.5f, 0.55f)) > 0.3f) p.ellipse(at, {0.009f, 0.0045f}, 67 * i).fill(rgb(colors[i % 5]));
  }
  for (const float side : {-1, 1}) {
    const auto cord = [=](float t) { return vec2(0.5f + side * 0.54f * t, 0.02f + 0.26f * t - 0.18f * t * t); };
    p.curve({cord(0), cord(0.25f), cord(0.5f), cord(0.75f), cord(1)}).stroke(white, 0.006f);
    for (int i = 0; i < 6; ++i) {
      // Multiplying by the side keeps the pennants hanging down on the left, where the cord runs
      // the other way and the perpendicular would point up.
      const vec2 a = cord((i + 0.2f) / 6), b = cord((i + 1.05f) / 6), down = vec2(a.y - b.y, b.x - a.x) * side;
      p.line({a, b, (a + b) / 2.f + down * 1.1f}, true).fill(rgb(colors[(i + (side > 0 ? 0 : 3)) % 5]));
    }
    // The right side uses colours 0 to 2 and the left 2 to 4, so the index stays within the five.
    int next = side > 0 ? 0 : 2;
    for (const vec2& place : {vec2(0.44f, 0.35f), {0.35f, 0.43f}, {0.45f, 0.52f}}) {
      const vec2 at(0.5f + side * place.x, place.y + 0.02f * side);
      const vec4 color = rgb(colors[next++]);
      p.curve({at, {at.x, at.y + 0.12f}, {0.5f + side * 0.41f, 0.82f}}).stroke(white, 0.003f);
      p.ellipse(at, {0.062f, 0.075f}).ellipse(at + vec2(0, 0.078f), {0.01f, 0.007f});
      p.fill(at - 0.06f, glm::mix(color, white, 0.4f), at + 0.04f, color);
      p.ellipse(at - vec2(0.026f, 0.036f), {0.009f, 0.018f}, 32).fill(rgb(0xffffff, 0.7f));
    }
    // Drawn after the balloons, so that the box hides the ends of their strings at height 0.82.
    const vec2 gift(0.5f + side * 0.41f, 0.85f);
    trace_rounded_box(p, gift - 0.052f, gift + 0.052f, 0.008f).fill(rgb(colors[side > 0 ? 4 : 0]));
    p.box(gift - vec2(0.009f, 0.052f), gift + vec2(0.009f, 0.052f));
    for (const float loop : {-1, 1}) p.ellipse(gift + vec2(0.02f * loop, -0.064f), {0.022f, 0.011f}, -25 * loop);
    p.fill(rgb(0xfff3c0));
  }
}

// The home's wall and floor repeat without a seam.
void wallpaper(Painter& p) {
  p.clear(rgb(0xfff4ea));
  for (int column = 0; column < 8; ++column) {
    const float x = column / 8.f;
    // A plain margin of 1/32 on both sides of the stripe adds up to the same 1/16 gap across the
    // picture's edge as between stripes within it.
    p.box({x + 1 / 32.f, 0}, {x + 3 / 32.f, 1}).fill(rgb(0xffe6e0));
    for (int row = 0; row < 8; ++row) {
      // Neighbouring columns are offset by half a row.
      const vec2 at(x + 1 / 16.f, (row + (column % 2 ? 0.25f : 0.75f)) / 8);
      trace(p, blossom_outline(5, 60), at, 0.036f, 36 * row).fill(white).ellipse(at, vec2(0.005f)).fill(rgb(0xffc46e));
    }
  }
}

void floorboards(Painter& p) {
  p.pixels([](vec2 at) {
    // There are eight rows of two boards. Each row is shifted by 0.375, which makes exactly 3
    // whole widths after eight rows, so the pattern of joints meets itself at the top and bottom.
    const float row = std::floor(at.y * 8), along = glm::fract(at.x + 0.375f * row) * 2;
    const float board = noise(static_cast<uint32_t>(2 * row + along));
    const float grain = std::sin(at.y * 420 + 3 * std::sin(along * 5 + 40 * board) + 2 * std::sin(at.y * 130));
    // Distance to the nearest board edge, brought back from board units to picture units so that
    // joints are equally thick in both directions.
    const vec2 to_joint = (0.5f - glm::abs(glm::fract(vec2(along, at.y * 8)) - 0.5f)) / vec2(2, 8);
    const float joint = ease(0.003f, 0.0005f, std::min(to_joint.x, to_joint.y));
    return glm::mix(rgb(0xf2d3a6), rgb(0xb98552), 0.1f + 0.25f * board + 0.05f * grain + 0.55f * joint);
  });
}

}  // namespace

void plan_backgrounds(Workshop& workshop) {
  const std::pair<Path, void (*)(Painter&)> pictures[] = {
      {"backgrounds/meadow.png", meadow},        {"backgrounds/beach.png", beach},
      {"backgrounds/night.png", night},          {"backgrounds/party.png", party},
      {"packaged/wall_wall_002.jpg", wallpaper}, {"packaged/floor_floor_001.jpg", floorboards}};
  for (const auto& picture : pictures) {
    // The function pointer is copied into the job, because the table is local and gone once this
    // function returns.
    workshop.add(picture.first, [draw = picture.second](const Path& file) {
      Painter painter(1024, 1024);
      draw(painter);
      write_file(file, file.extension() == ".jpg" ? painter.jpeg() : *painter.image());
    });
  }
}

}  // namespace Content
