/*
 * Pairs a ground colour with a function that paints a motif over it in the figure's coordinates.
 * That function outlives the call that makes it, so it copies its colours, while the inner lambdas
 * may refer to locals because scatter, on_arms and on_both_sides call them at once. Later fills
 * cover earlier ones, so their order matters.
 */
#include "body/wardrobe.h"

namespace Content {

Fabric striped(vec4 ground, vec4 stripe) {
  return {ground, [=](Painter& painter) {
            for (int i = 0; i < 11; ++i) painter.box({-1, 0.65f + i * 0.034f}, {1, 0.664f + i * 0.034f});
            // The fill is an argument and so runs first: the trunk's stripes are painted before
            // on_arms uses the path for its clip.
            on_arms(painter.fill(stripe), -0.1f, [&] {
              // Hides the trunk's stripes on the sleeve. Here x runs along the arm, so boxes
              // narrow in x become rings around it.
              painter.clear(ground);
              for (int i = 0; i < 11; ++i) painter.box({0.01f + i * 0.034f, -1}, {0.024f + i * 0.034f, 1});
              painter.fill(stripe);
            });
          }};
}

Fabric dotted(vec4 ground, vec4 dot) {
  return {ground, [=](Painter& painter) {
            scatter(0.04f, [&](vec2 at, float) { painter.ellipse(at, vec2(0.0062f)).fill(dot); });
          }};
}

Fabric checked(vec4 ground, vec4 bar, vec4 line) {
  const auto weave = [=](Painter& painter) {
    for (int i = -10; i < 22; ++i) {
      const float at = i * 0.05f;
      // The two bars are filled separately, so a translucent colour deepens where they cross: an
      // opacity of 0.4 gives 1 - 0.6 * 0.6 = 0.64.
      painter.box({at - 0.011f, -1}, {at + 0.011f, 2}).fill(bar).box({-1, at - 0.011f}, {1, at + 0.011f}).fill(bar);
      painter.line({{at + 0.025f, -1}, {at + 0.025f, 2}})
          .line({{-1, at + 0.025f}, {1, at + 0.025f}})
          .stroke(line, 0.0025f);
    }
  };
  return {ground, weave, true};
}

Fabric flowered(vec4 ground, vec4 petals, vec4 leaves, float spacing) {
  return {ground,
          [=](Painter& painter) {
            scatter(spacing, [&](vec2 at, float chance) {
              const vec2 out(std::cos(chance * 40), std::sin(chance * 40));
              at += out * spacing * 0.1f;
              for (const float side : {1.f, -1.f}) {
                painter.ellipse(at + out * spacing * 0.3f * side, vec2(0.17f, 0.07f) * spacing,
                                glm::degrees(chance * 40) + 20);
              }
              // Filling the leaves first puts them under the petals and empties the path. With
              // spacing 0.055 and chance 0.5 the radius is 0.055 * 0.25 = 0.01375.
              flower(painter.fill(leaves), at, spacing * (0.2f + 0.1f * chance), petals, rgb(0xffc247));
            });
          },
          true};
}

Fabric knitted(vec4 ground, vec4 motif) {
  return {ground,
          [=](Painter& painter) {
            const auto zigzag = [&](float y) {
              std::vector<vec2> points;
              // For odd negative i the remainder is -1, which still counts as true, so the zigzag
              // alternates across the middle.
              for (int i = -30; i <= 30; ++i) points.emplace_back(i * 0.0125f, y + (i % 2 ? 0.005f : -0.005f));
              painter.line(points).stroke(motif, 0.005f);
            };
            for (int i = -30; i <= 30; ++i) painter.line({{i * 0.0125f, 0.6f}, {i * 0.0125f, 1.1f}});
            painter.stroke(shade(ground, 0.93f), 0.003f);
            zigzag(0.985f), zigzag(0.905f);
            for (int i = -5; i <= 5; ++i) star(painter, {i * 0.05f, 0.945f}, 0.021f, 8, 0.5f).fill(motif);
            scatter(0.04f, [&](vec2 at, float) {
              // Keeps the small marks clear of the lower zigzag at 0.905.
              if (at.y < 0.885f)
                painter.line({at + vec2(-0.003f, 0.003f), at, at + vec2(0.003f)}).stroke(motif, 0.0025f);
            });
            on_arms(painter, -0.1f, [&] {
              painter.clear(ground);
              // The trunk's upright ribs run along the sleeve here, so x and y change roles.
              for (int i = -8; i <= 8; ++i) painter.line({{-0.1f, i * 0.0125f}, {0.4f, i * 0.0125f}});
              painter.stroke(shade(ground, 0.93f), 0.003f);
              for (int i = -2; i <= 2; ++i) star(painter, {0.085f, i * 0.04f}, 0.017f, 8, 0.5f).fill(motif);
              painter.box({0.052f, -1}, {0.057f, 1}).box({0.113f, -1}, {0.118f, 1}).fill(motif);
            });
          },
          true};
}

Fabric denim(vec4 ground) {
  return {ground, [=](Painter& painter) {
            on_both_sides(painter, [&] { painter.glow({0.07f, 0.45f}, {0.055f, 0.24f}, rgb(0xffffff, 0.2f)); });
            // Each line rises 0.5 over a width of 0.5, which slants the weave by 45 degrees.
            for (int i = 0; i < 200; ++i) painter.line({{-0.25f, i * 0.007f - 0.5f}, {0.25f, i * 0.007f}});
            painter.stroke(rgb(0xffffff, 0.06f), 0.002f);
          }};
}

}  // namespace Content
