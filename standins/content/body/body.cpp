// The bare body, with its hands.

#include "body/pattern.h"
#include "body/shell.h"

namespace Content {
namespace {

using Loop = Cage::Loop;

// Grows a finger or the thumb of the left hand out of the four-cornered opening `last`, by way of
// four rings, and closes the tip. The opening's corners must run in the same order as each ring's,
// or the first bridge twists.
void add_digit(Cage& cage, Loop last, const std::string& name, float radius, float tip) {
  const std::string first = name + "_l_0", second = name + "_l_1";
  const vec3 root = joint(first).position, knuckle = joint(second).position, along = glm::normalize(knuckle - root);
  const vec3 side = glm::normalize(glm::cross(along, arm_over)), up = glm::cross(side, along);
  const auto ring = [&](vec3 center, float size, const Weights& weights) {
    Loop next;
    for (const vec3& corner : {up + side, up - side, -up - side, side - up}) {
      next.push_back(cage.add(center + corner * size, weights));
    }
    last = cage.bridge(last, next);
  };
  ring(glm::mix(root, knuckle, name == "thumb" ? 0.68f : 0.42f), radius * 1.04f, {{first}});
  // Sharing this ring between both bones spreads the bend over the knuckle; the rings beyond it
  // follow the second bone alone.
  ring(knuckle, radius, {{first, 0.5f}, {second, 0.5f}});
  ring(knuckle + along * tip * 0.6f, radius, {{second}});
  ring(knuckle + along * tip, radius * 0.8f, {{second}});
  cage.cap(last);
}

// Loops around the palm have five corners on the back of the hand, thumb side first, and return along the inside.
void add_hand(Cage& cage, const Loop& wrist, float bulk) {
  const std::string fingers[] = {"index", "middle", "ring", "little"};
  const auto palm = [&](float along, float width, float thickness, float bend) {
    Loop loop;
    for (int i = 0; i < 10; ++i) {
      // Corners i and 9 - i share a column, one on the back and one on the inside: 0 to 4 run out,
      // 5 to 9 run back.
      const int column = i < 5 ? i : 9 - i;
      const float across = 1 - column / 2.f, over = (i < 5 ? thickness : -thickness) * (1 - 0.2f * across * across);
      // A column between two fingers belongs half to each; the outer ones, 0 and 4, clamp to the
      // index or the little finger for both halves.
      const Weights knuckles = {{fingers[std::max(column - 1, 0)] + "_l_0", 0.5f},
                                {fingers[std::min(column, 3)] + "_l_0", 0.5f}};
      // The reach along the hand peaks at `across` 0.25, and falls to 0.94 on the thumb's side and
      // 0.84 on the little finger's.
      const float arch = 1 - 0.1f * (across - 0.25f) * (across - 0.25f);
      loop.push_back(cage.add(
          joint("hand_l").position + arm_along * along * arch + arm_over * over * bulk + vec3(0, 0, across * width),
          blend({{"hand_l"}}, knuckles, bend)));
    }
    return loop;
  };
  const Loop heel = palm(0.016f, 0.028f * bulk, 0.019f, 0), middle = palm(0.048f, 0.039f, 0.017f, 0);
  const Loop front = cage.bridge(middle, palm(0.074f, 0.039f, 0.0125f, 0.4f));
  // Six five-cornered faces join the wrist's eight edges to the heel's ten: four of them take two
  // heel edges for one of the wrist's, and the two at the sides of the hand do the reverse.
  cage.face({wrist[7], heel[0], heel[1], heel[2], wrist[0]});
  cage.face({wrist[0], heel[2], heel[3], heel[4], wrist[1]});
  cage.face({wrist[1], heel[4], heel[5], wrist[3], wrist[2]});
  cage.face({wrist[3], heel[5], heel[6], heel[7], wrist[4]});
  cage.face({wrist[4], heel[7], heel[8], heel[9], wrist[5]});
  cage.face({wrist[5], heel[9], heel[0], wrist[7], wrist[6]});
  // Nine quads of ten: the gap left between corners 9 and 0 is the opening that the thumb grows
  // from.
  for (int i = 0; i < 9; ++i) cage.quad(heel, middle, i);
  add_digit(cage, {heel[0], middle[0], middle[9], heel[9]}, "thumb", 0.0108f * bulk, 0.028f);
  for (int i = 0; i < 4; ++i) {
    add_digit(cage, {front[i], front[i + 1], front[8 - i], front[9 - i]}, fingers[i], 0.0088f * bulk,
              i == 3 ? 0.024f : 0.03f);
  }
}

}  // namespace

Mesh body_mesh(Sex sex) {
  Shell shell(sex, {.top = 1.22f, .bottom = 0.032f});
  shell.cage.cap(shell.bottom);
  add_hand(shell.cage, shell.cuff, sex == Sex::male ? 1.08f : 1);
  Mesh mesh = shell.cage.surface();
  mesh.each([](Vertex& vertex) {
    // A deep armpit stays inside a sleeve when the cloth folds there.
    const vec2 from_armpit(std::abs(vertex.position.x) - 0.12f, vertex.position.y - 0.935f);
    vertex.position -= vertex.normal * (0.009f * bell(glm::length(from_armpit), 0.04f));
    // The heel is raised, to sit in any shoe.
    vertex.position.y = std::max(vertex.position.y, 0.052f * ease(0.09f, 0, vertex.position.z));
    const vec3 p = vertex.position;
    vertex.color = glm::mix(vec4(1), rgb(0xd9b5b0), ease(1.06f, 1.14f, p.y) * 0.8f);  // the shade of the chin
    vertex.color *= glm::mix(vec4(1), rgb(0xffe6e2), ease(0.42f, 0.47f, std::abs(p.x)));
    vertex.color *= glm::mix(vec4(1), rgb(0xffeeea), bell(p.y - 0.35f, 0.03f) * ease(0.02f, 0.05f, p.z));
  });
  // Pulls the skin inwards by up to 0.008 between two heights, fading over 0.03 at either end, and
  // leaves the arms, beyond 0.17 from the middle, where they are.
  const auto draw_in = [](float from, float to) {
    return [=](const Vertex& vertex) {
      const vec3 p = vertex.position;
      const float covered =
          ease(from, from + 0.03f, p.y) * ease(to, to - 0.03f, p.y) * ease(0.17f, 0.14f, std::abs(p.x));
      return vertex.normal * (-0.008f * covered);
    };
  };
  // Smoothing comes before the morphs, because `draw_in` moves a vertex along the normal it has at
  // that moment.
  mesh = body_pattern().map(mesh.smooth());
  mesh.morph("under_top", draw_in(0.72f, 0.99f)).morph("under_bottom", draw_in(0.5f, 0.76f));
  mesh.morph("under_top_2", draw_in(0.72f, 0.99f)).morph_normals = false;
  return mesh.use({.shader = "Zandory/Body", .colors = {{"_SkinColor", rgb(0xfcd5c0)}, {"_Color", vec4(1, 1, 1, 0)}}});
}

}  // namespace Content
