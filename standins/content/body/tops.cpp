/*
 * Makes the upper garments. A cut says how far the cloth reaches and how much room it has over the
 * skin, and a painter draws fabric, details and folds on a flat pattern; together they give a
 * garment. The functions for single tops then sew on what stands out from the cloth, such as
 * collars, bands, bows and pockets, and ask for the finished mesh at the end. Places for these
 * parts come from the garment's cloth or from the physique, so they follow the sex and the cut.
 */
#include "body/wardrobe.h"
#include "kit/shapes.h"

namespace Content {
namespace {

constexpr float neck_base = 1.058f, loose_hem = 0.685f, long_sleeve = 0.335f;
constexpr vec4 white = rgb(0xfffdf8), crease = rgb(0x201030, 0.1f);

// Room over the trunk of a top that hangs loose, or that is tucked in.
Curve<float> loose(Sex sex) {
  const bool slim = sex == Sex::female;
  return {{0.68f, 0.024f},
          {0.725f, slim ? 0.039f : 0.03f},
          {0.77f, slim ? 0.04f : 0.026f},
          {0.9f, 0.014f},
          {1.05f, 0.008f}};
}
// Tight at the hem and fullest at 0.8, so the cloth seems to spill over a waistband. Its first key
// is the 0.74 at which the tucked tops end.
Curve<float> tucked() { return {{0.74f, 0.002f}, {0.765f, 0.004f}, {0.8f, 0.014f}, {0.9f, 0.009f}, {1.05f, 0.006f}}; }

// The sleeve is widest 0.05 before its end and then gathers at the cuff. To keep the keys in
// rising order, its length must be more than 0.12.
Cut long_sleeved(Sex sex, float sleeve = long_sleeve) {
  return {neck_base, loose_hem, loose(sex), sleeve, {{0.07f, 0.011f}, {sleeve - 0.05f, 0.017f}, {sleeve, 0.008f}}};
}

// The fabric, with the seams and folds that every top has, and then its own details.
Garment top(
    Sex sex, const Cut& cut, const Fabric& fabric, const Print& details = [](Painter&, Side) {}) {
  const Pattern pattern{0.43f, 0.66f, 1.1f, 560, fabric.all_over ? 0.06f : 0};
  // The order matters: details lie on the fabric, and the folds come last so that they darken
  // prints as well. The painter refers to cut, fabric and details without copying them, so it can
  // be run only while the caller's arguments are alive.
  return {sex, cut, pattern, [&](Painter& painter, Side side) {
            fabric.paint(painter);
            details(painter, side);
            on_both_sides(painter, [&] {
              painter.curve({{0.105f, 1.06f}, {0.1f, 0.97f}, {0.128f, 0.905f}}).stroke(crease, 0.003f);
              painter.glow({0.125f, 0.89f}, {0.04f, 0.06f}, crease);
              painter.glow({0.12f, 0.8f}, {0.05f, 0.12f}, crease);
              // Tied to the hem, so these folds move along with a shorter cut.
              for (const float x : {0.035f, 0.068f}) painter.glow({x, cut.bottom + 0.04f}, {0.009f, 0.05f}, crease);
            });
            painter.glow({0, 1.06f}, {0.11f, 0.06f}, crease);
            // A shadow that is strongest at the hem and has faded to nothing at 0.88.
            painter.box({-0.16f, 0.6f}, {0.16f, 0.9f}).fill({0, cut.bottom}, crease, {0, 0.88f}, {vec3(crease), 0});
          }};
}

// A collar that folds over at the neck and lies on the shoulders. `edge` is the height of its rim and `gap` the angle
// at which its fold and its rim begin, all from the front.
Mesh collar(Sex sex, vec4 color, const Curve<float>& edge, vec2 gap, float stand) {
  const Column& trunk = physique(sex).trunk;
  return grid(16, 5,
              [&](Vertex& vertex, float u, float v) {
                const int row = static_cast<int>(std::lround(v * 5));
                // Six rows give the values 0, 0, 1/3, 2/3, 1, 1. The doubled rows at fold and rim
                // differ in their distance from the skin, which gives the cloth its thickness.
                const float down = std::clamp((row - 1) / 3.f, 0.f, 1.f);
                // Squeezes the columns together near the front, where the collar's shape changes
                // most: u = 0.5 is only 0.34 of the way to the back.
                const float angle = glm::mix(glm::mix(gap.x, gap.y, down), pi, u * (0.35f + 0.65f * u));
                // High at the back and low at the throat: with a stand of 0.024 it goes from 1.082
                // down to about 1.042.
                const float fold = neck_base + stand - (stand + 0.016f) * bell(angle, 0.6f);
                const vec3 from = trunk.at(fold, angle, row == 0 ? 0.003f : 0.011f);
                const vec3 to = trunk.at(edge(angle), angle, row == 5 ? 0.007f : 0.014f);
                // Lifts the middle rows by up to 0.004, so the collar looks soft and not like a
                // flat strip.
                const vec3 swell = vec3(std::sin(angle), 1, std::cos(angle)) * (0.004f * std::sin(down * pi));
                vertex.position = glm::mix(from, to, down) + swell;
                // The row turned under the rim is darkest and sets the collar off from the shirt.
                vertex.color = shade(color, row == 5 ? 0.6f : u == 0 ? 0.85f : 1);
              })
      .add_mirror()
      .smooth();
}

Mesh pointed_collar(Sex sex, vec4 color) {
  // The fold begins at the very front but the rim at 0.3, so the collar opens in a V. The rim is
  // lowest right there, which makes the points.
  return collar(sex, color, {{0.3f, 1.002f}, {0.7f, 1.03f}, {1.2f, 1.047f}, {pi, 1.046f}}, {0, 0.3f}, 0.024f);
}

// Painted around a centre at chest height. A value that is none of these three leaves the cloth
// plain.
void paint_emblem(Painter& painter, Emblem emblem, vec4 color) {
  const vec2 center(0, 0.9f);
  if (emblem == Emblem::heart) {
    heart(painter, center, 0.046f)
        .fill(color)
        .ellipse(center + vec2(-0.022f, 0.022f), {0.009f, 0.005f}, 40)
        .fill(white);
  } else if (emblem == Emblem::bolt) {
    painter.ellipse(center, vec2(0.054f)).fill(color);
    painter
        .line({{0.014f, 0.944f},
               {-0.026f, 0.893f},
               {-0.003f, 0.893f},
               {-0.014f, 0.856f},
               {0.026f, 0.908f},
               {0.003f, 0.908f}},
              true)
        .fill(white);
  } else if (emblem == Emblem::sunset) {
    // The clip keeps sky, sun and hills inside the disc. Without the restore, whatever is painted
    // later would be cut to that disc too.
    cairo_save(painter);
    cairo_clip(painter.ellipse(center, vec2(0.058f)));
    painter.box({-1, 0.88f}, {1, 1}).fill({0, 0.96f}, rgb(0xffc94d), {0, 0.88f}, rgb(0xff6f61));
    painter.ellipse({0.014f, 0.908f}, vec2(0.02f)).fill(white);
    // Inside the disc the ridge stays above 0.88, where the sky ends, so no strip of fabric shows
    // between them.
    painter
        .line({{-0.07f, 0.87f}, {-0.022f, 0.918f}, {0.008f, 0.886f}, {0.03f, 0.902f}, {0.07f, 0.87f}, {0, 0.7f}}, true)
        .fill(color);
    cairo_restore(painter);
  }
}

void paint_placket(Painter& painter, Side side) {
  // The box goes past both hem and neck, so just its two upright edges can be seen.
  if (side == Side::front) painter.box({-0.011f, 0.6f}, {0.011f, 1.1f}).stroke(rgb(0x201030, 0.2f), 0.002f);
}

}  // namespace

Mesh t_shirt(Sex sex, const Fabric& fabric, vec4 trim, Emblem emblem) {
  // The fitted shirt is tucked in, with shorter sleeves and a deeper neckline. It gets no band at
  // the bottom, as its hem is meant to disappear under what is worn below.
  const bool fitted = sex == Sex::female;
  const Cut cut{neck_base,
                fitted ? 0.74f : loose_hem,
                fitted ? tucked() : loose(sex),
                fitted ? 0.11f : 0.135f,
                {{0.07f, 0.009f}, {0.14f, 0.013f}},
                fitted ? 0.032f : 0.016f};
  Garment garment = top(sex, cut, fabric, [&](Painter& painter, Side side) {
    if (side == Side::front) paint_emblem(painter, emblem, trim);
  });
  garment.band_top({trim, 0.007f, 0.006f});
  garment.band_cuffs({trim, 0.013f, 0.003f});
  if (!fitted) garment.band_bottom({fabric.color, 0.012f, 0.002f, 0.02f});
  return garment.mesh();
}

Mesh blouse(Sex sex, const Fabric& fabric, vec4 collar_color, vec4 ribbon) {
  // The sleeve swells from 0.007 at the shoulder to 0.02 and closes to 0.006 at its end, which
  // makes a puff.
  const Cut cut{neck_base, 0.74f, tucked(), 0.125f, {{0, 0.007f}, {0.075f, 0.02f}, {0.125f, 0.006f}}, 0.014f};
  Garment garment = top(sex, cut, fabric, [&](Painter& painter, Side) {
    on_arms(painter, 0, [&] {
      // Five gathers fan out from the cuff, 0.014 apart there and 0.021 apart further up.
      for (int i = -2; i <= 2; ++i) painter.line({{0.125f, i * 0.014f}, {0.08f, i * 0.021f}}).stroke(crease, 0.003f);
    });
  });
  // The rim by angle from the front: it falls to 0.996 at 0.45 and rises over the shoulder,
  // without a corner, so the collar ends in a curve.
  const Curve<float> round{{0.06f, 1.02f}, {0.2f, 1.001f}, {0.45f, 0.996f},
                           {0.85f, 1.02f}, {1.4f, 1.036f}, {pi, 1.02f}};
  garment.sew(collar(sex, collar_color, round, {0, 0.06f}, 0.012f));
  garment.band_cuffs({collar_color, 0.012f, 0.006f, 0.006f});
  // Lifted by 0.018 so that the bow lies on the collar and not inside it.
  garment.sew(bow(garment.on_cloth({0, 1.02f}, 0.018f), 0.036f, ribbon));
  garment.buttons(0.93f, 0.82f, 3, ribbon);
  return garment.mesh();
}

Mesh shirt(Sex sex, const Fabric& fabric, bool long_sleeves) {
  // Even the long sleeve stops at 0.25, well short of the hand. The neckline is set afterwards so
  // that both cuts share it.
  Cut cut = long_sleeves ? long_sleeved(sex, 0.25f)
                         : Cut{neck_base, loose_hem, loose(sex), 0.14f, {{0.07f, 0.01f}, {0.14f, 0.016f}}};
  cut.neckline = 0.014f;
  Garment garment = top(sex, cut, fabric, paint_placket);
  garment.sew(pointed_collar(sex, shade(fabric.color, 1.08f)));
  garment.band_cuffs({shade(fabric.color, 1.08f), long_sleeves ? 0.028f : 0.014f, long_sleeves ? 0.009f : 0.003f});
  garment.band_bottom({fabric.color, 0.008f, 0.002f, 0.02f});
  garment.buttons(0.99f, 0.73f, 5, white);
  return garment.mesh();
}

Mesh sweater(Sex sex, const Fabric& fabric) {
  Garment garment = top(sex, long_sleeved(sex), fabric);
  const vec4 rib = shade(fabric.color, 0.95f);
  Ring neck;
  // The ring lies at 1.092 around the neck itself, above the cut's edge at 1.058, and the band
  // runs down from it over that edge.
  for (int i = 0; i < 20; ++i) neck.push_back(physique(sex).trunk.at(1.092f, i * tau / 20, 0.006f));
  garment.sew(Band{rib, 0.046f, 0.013f, 0.008f, true}.along(neck, {0, -1, 0}));
  garment.band_cuffs({rib, 0.026f, 0.005f, 0.009f, true});
  garment.band_bottom({rib, 0.028f, 0.002f, 0.02f, true});
  return garment.mesh();
}

Mesh hoodie(Sex sex, vec4 color, vec4 accent, float sleeve) {
  Garment garment = top(sex, long_sleeved(sex, sleeve), {color}, [&](Painter& painter, Side side) {
    // The boxes reach far beyond the arm's width, so the stripes go all the way round.
    on_arms(painter, 0, [&] { painter.box({0.085f, -1}, {0.097f, 1}).box({0.106f, -1}, {0.118f, 1}).fill(accent); });
    if (side == Side::front) star(painter, {0.068f, 0.925f}, 0.019f).fill(accent);
  });
  const vec4 rib = shade(color, 0.88f);
  garment.band_cuffs({rib, 0.024f, 0.005f, 0.009f, true});
  garment.band_bottom({rib, 0.026f, 0.002f, 0.02f, true});
  garment.sew(garment.patch(
      {{-0.085f, 0.722f}, {0.085f, 0.722f}, {0.085f, 0.755f}, {0.052f, 0.82f}, {-0.052f, 0.82f}, {-0.085f, 0.755f}},
      shade(color, 0.9f), 0.006f));

  // The hood lies in a roll around the neck and hangs down the back.
  const auto roll = through<vec3>({garment.on_cloth({-0.012f, 1.012f}, 0.002f),
                                   {0.048f, 1.048f, 0.048f},
                                   {0.08f, 1.068f, -0.012f},
                                   {0.06f, 1.078f, -0.074f},
                                   {0, 1.074f, -0.094f},
                                   {-0.06f, 1.078f, -0.074f},
                                   {-0.08f, 1.068f, -0.012f},
                                   {-0.05f, 1.045f, 0.045f},
                                   garment.on_cloth({0.012f, 1.012f}, 0.006f)});
  Mesh hood = tube(8, 24, roll,
                   [](float v) { return vec2(0.03f, 0.027f) * std::pow(std::abs(std::sin(v * pi)), 0.4f); }, {0, 1, 0});
  // Lighter above and darker below, by the direction of the surface. This has to come before the
  // bag is added, or it would paint over the bag's own tint.
  hood.each([&](Vertex& vertex) { vertex.color = shade(color, 0.9f + 0.16f * vertex.normal.y); });
  // The radii end at 0, which closes the bag at the bottom.
  const Curve<vec2> bag{
      {0, {0.05f, 0.02f}}, {0.25f, {0.088f, 0.034f}}, {0.6f, {0.074f, 0.032f}}, {0.9f, {0.034f, 0.018f}}, {1, {0, 0}}};
  hood.add(tube(
               12, 7, [](float v) { return vec3(0, 1.07f - 0.15f * v, -0.086f - 0.018f * v); }, bag)
               .tint(shade(color, 0.94f)));
  garment.sew(hood);

  const auto string =
      through<vec3>({garment.on_cloth({0.024f, 1.015f}, 0.012f), garment.on_cloth({0.028f, 0.97f}, 0.005f),
                     garment.on_cloth({0.025f, 0.915f}, 0.005f)});
  garment.sew(tube(5, 5, string, [](float) { return vec2(0.003f); })
                  .add(ellipsoid(string(1), {0.005f, 0.009f, 0.005f}, 6, 4))
                  .tint(white)
                  .add_mirror());
  return garment.mesh();
}

Mesh varsity_jacket(Sex sex, vec4 color, vec4 sleeves, vec4 accent) {
  Garment garment = top(sex, long_sleeved(sex), {color}, [&](Painter& painter, Side side) {
    // clear covers what the fabric painted on the arms, so it must come before the stripe.
    on_arms(painter, -0.1f, [&] { painter.clear(sleeves).box({0.09f, -1}, {0.104f, 1}).fill(color); });
    paint_placket(painter, side);
    if (side == Side::back) {
      star(painter, {0, 0.88f}, 0.066f).fill(sleeves);
      star(painter, {0, 0.88f}, 0.048f).fill(accent);
      // Leaves just the details: the folds are still painted on the back by top.
      return;
    }
    const std::vector<vec2> letter = {{0.042f, 0.948f}, {0.076f, 0.948f}, {0.042f, 0.9f}, {0.076f, 0.9f}};
    // The same line twice, the narrower one on top, leaves a border of (0.018 - 0.011) / 2 =
    // 0.0035 around the letter.
    painter.line(letter).stroke(sleeves, 0.018f).line(letter).stroke(accent, 0.011f);
    on_both_sides(painter, [&] { painter.line({{0.066f, 0.8f}, {0.086f, 0.745f}}).stroke(sleeves, 0.008f); });
  });
  garment.band_top({accent, 0.012f, 0.011f, 0.01f, true});
  garment.band_cuffs({color, 0.024f, 0.005f, 0.009f, true});
  garment.band_bottom({accent, 0.024f, 0.002f, 0.02f, true});
  garment.buttons(1.0f, 0.74f, 5, sleeves);
  return garment.mesh();
}

Mesh blazer(Sex sex, vec4 color, vec4 tie) {
  Cut cut = long_sleeved(sex);
  cut.bottom = 0.675f;
  cut.neckline = 0.014f;
  // The same room from end to end makes a straight sleeve, in place of the gathered one from
  // long_sleeved.
  cut.sleeve_room = {{0, 0.012f}, {0.2f, 0.012f}, {long_sleeve, 0.012f}};
  Garment garment = top(sex, cut, {color}, [&](Painter& painter, Side side) {
    // At the back the seam runs all the way up. At the front it stops at 0.83, just inside the
    // white V, which is painted over its end.
    painter.line({{0, 0.6f}, {0, side == Side::front ? 0.83f : 1.1f}}).stroke(shade(color, 0.7f), 0.003f);
    if (side == Side::front) painter.line({{0, 0.82f}, {0.062f, 1.09f}, {-0.062f, 1.09f}}, true).fill(white);
  });
  // The lapel as an outline on the +x side: its inner edge follows the white V, and the step in at
  // 0.982 is the notch.
  Mesh tailoring = garment.patch(
      {{0, 0.815f}, {0.078f, 0.965f}, {0.064f, 0.982f}, {0.08f, 0.998f}, {0.056f, 1.04f}, {0.034f, 0.965f}},
      shade(color, 1.22f), 0.006f);
  tailoring.add(
      garment.patch({{0.045f, 0.74f}, {0.1f, 0.74f}, {0.1f, 0.758f}, {0.045f, 0.758f}}, shade(color, 1.2f), 0.002f));
  // The mirror comes before the collar is added, because pointed_collar already has both halves
  // and would be doubled.
  garment.sew(tailoring.add_mirror().add(pointed_collar(sex, white)));
  if (sex == Sex::female) {
    garment.sew(bow(garment.on_cloth({0, 1.012f}, 0.018f), 0.038f, tie));
  } else {
    garment.sew(
        garment.patch({{0, 0.855f}, {0.017f, 0.885f}, {0.007f, 1.015f}, {-0.007f, 1.015f}, {-0.017f, 0.885f}}, tie));
    // The knot covers the upper end of the tie, which stops at 1.015.
    garment.sew(ellipsoid(garment.on_cloth({0, 1.02f}, 0.006f), {0.012f, 0.014f, 0.009f}, 8, 5).tint(tie));
  }
  garment.band_cuffs({white, 0.008f, 0.002f});
  garment.band_bottom({color, 0.008f, 0.002f, 0.02f});
  // Both buttons sit below 0.815, the point where the lapels meet.
  garment.buttons(0.8f, 0.75f, 2, rgb(0xf0c05a));
  return garment.mesh();
}

}  // namespace Content
