// Socks and tattoos: pictures that the body's shader lays over the skin, in the colour the avatar gives them.

#include "body/pattern.h"
#include "kit/bundle.h"
#include "kit/workshop.h"

namespace Content {
namespace {

// Near white, so that the avatar's colour comes through; greys painted over it turn into darker
// shades of that colour. The ink lets a little skin show.
constexpr vec4 wool = rgb(0xffffff), ink = rgb(0xffffff, 0.88f);

void sock(Painter& painter, float top) {
  painter.box({-0.2f, 0}, {0.2f, top}).fill(wool).box({-0.2f, top - 0.018f}, {0.2f, top}).fill(rgb(0xe6e6e6));
  // The ribs are gathered into one path and stroked once. They end just below the rim.
  for (int i = -20; i <= 20; ++i) painter.line({{i * 0.01f, 0}, {i * 0.01f, top - 0.002f}});
  painter.stroke(rgb(0, 0.05f), 0.003f);
}

// As wide as a sock, so it runs right around the leg. Call it after sock, which would cover it.
void stripe(Painter& painter, float y, float height, vec4 color) {
  painter.box({-0.2f, y}, {0.2f, y + height}).fill(color);
}

// The choice of wearing nothing is still an item with a picture, so it needs a painter too.
void bare(Painter&) {}

void sport_socks(Painter& painter) {
  sock(painter, 0.225f);
  stripe(painter, 0.19f, 0.009f, rgb(0xe0485a));
  stripe(painter, 0.172f, 0.009f, rgb(0x3d5aa8));
}

void knee_socks(Painter& painter) { sock(painter, 0.315f); }

void striped_socks(Painter& painter) {
  sock(painter, 0.41f);
  // The last stripe ends at 0.07 + 7 * 0.042 + 0.021 = 0.385, just under the rim's band, which
  // starts at 0.392.
  for (int i = 0; i < 8; ++i) stripe(painter, 0.07f + i * 0.042f, 0.021f, rgb(0x4a4a5c));
}

// An arm is about 0.06 across; the forearm runs from 0.19 to 0.35.
void blossoms(Painter& painter) {
  // Inside on_arms x runs along the arm and y across it. After it the coordinates are those of the
  // body again, so the second vine climbs the lower leg on the +x side.
  on_arms(painter, 0, [&] {
    painter.curve({{0.15f, 0.008f}, {0.2f, -0.008f}, {0.26f, 0.007f}, {0.335f, -0.004f}}).stroke(ink, 0.003f);
    for (int i = 0; i < 6; ++i)
      painter.ellipse({0.165f + i * 0.032f, i % 2 ? 0.012f : -0.012f}, {0.01f, 0.004f}, i % 2 ? 40 : -40);
    // The fill paints the leaves gathered by the loop before the flower starts its own path.
    flower(painter.fill(ink), {0.295f, 0}, 0.02f, ink, rgb(0x808080));
    flower(painter, {0.235f, 0}, 0.016f, ink, rgb(0x808080));
  });
  painter.curve({{0.07f, 0.13f}, {0.082f, 0.18f}, {0.068f, 0.23f}, {0.08f, 0.29f}}).stroke(ink, 0.003f);
  flower(painter, {0.072f, 0.245f}, 0.026f, ink, rgb(0x808080));
  flower(painter, {0.08f, 0.18f}, 0.016f, ink, rgb(0x808080));
}

void stars(Painter& painter) {
  on_arms(painter, 0, [&] {
    // Size and spacing grow together away from the hand, from 0.008 at 0.325 to 0.0192 at 0.181,
    // so the stars keep clear of one another.
    for (int i = 0; i < 5; ++i)
      star(painter, {0.325f - i * (0.024f + i * 0.003f), i % 2 ? 0.006f : -0.005f}, 0.008f + i * 0.0028f).fill(ink);
  });
  for (int i = 0; i < 3; ++i) star(painter, {0.074f + i % 2 * 0.012f, 0.16f + i * 0.04f}, 0.01f + i * 0.004f).fill(ink);
}

void armbands(Painter& painter) {
  on_arms(painter, 0, [&] {
    // Reaching 0.1 to both sides, the boxes go past the arm's width, so the bands have no visible
    // ends.
    painter.box({0.28f, -0.1f}, {0.29f, 0.1f}).box({0.324f, -0.1f}, {0.33f, 0.1f}).box({0.335f, -0.1f}, {0.338f, 0.1f});
    for (int i = -3; i <= 3; ++i)
      painter.line({{0.295f, i * 0.018f - 0.009f}, {0.319f, i * 0.018f}, {0.295f, i * 0.018f + 0.009f}}, true);
    painter.fill(ink);
  });
  painter.box({0, 0.262f}, {0.2f, 0.274f}).box({0, 0.214f}, {0.2f, 0.22f});
  // Triangles with their points down fill the space between the two bands, 0.22 to 0.262, without
  // touching them.
  for (int i = 1; i < 7; ++i)
    painter.line({{i * 0.02f, 0.256f}, {i * 0.02f + 0.01f, 0.226f}, {i * 0.02f + 0.02f, 0.256f}}, true);
  painter.fill(ink);
}

// One choice in the wardrobe. The painter knows nothing of the sex, so one entry serves both.
struct Layer {
  const char* name;  // after the sex's prefix
  Feature feature;
  void (*paint)(Painter&);
};

constexpr Layer layers[] = {
    {"socks_000", Feature::socks, bare},
    {"socks_001", Feature::socks, sport_socks},
    {"socks_002", Feature::socks, knee_socks},
    {"socks_003", Feature::socks, striped_socks},
    {"bodytattoo_000", Feature::bodyTattoo, bare},
    {"bodytattoo_001", Feature::bodyTattoo, blossoms},
    {"bodytattoo_002", Feature::bodyTattoo, stars},
    {"bodytattoo_003", Feature::bodyTattoo, armbands},
};

}  // namespace

void plan_skin_layers(Workshop& workshop) {
  for (const Sex sex : sexes) {
    for (const Layer& layer : layers) {
      const Item item{.name = std::string(sex == Sex::female ? "g_" : "b_") + layer.name,
                      .sex = sex,
                      .feature = layer.feature,
                      .takes_color = true};
      workshop.add_item(item, [layer](const Path& file) {
        Pattern pattern = body_pattern();
        // An empty picture needs hardly any pixels, and the fine lines of a tattoo need more than
        // socks do. The density has to be set before painting.
        pattern.density = layer.paint == bare ? 4 : layer.feature == Feature::socks ? 256 : 512;
        write_texture(file, pattern.paint([&](Painter& painter, Side) { layer.paint(painter); }));
      });
    }
  }
}

}  // namespace Content
