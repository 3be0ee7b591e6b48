#include "expression.h"

// Lengths are millimetres on the average head.

namespace FacePlugin {
namespace {

/// 0 at `from` and before it, 1 at `to` and beyond. `from` lies a little way from rest, which hides the noise.
float ramp(float value, float from, float to) { return std::clamp((value - from) / (to - from), 0.0f, 1.0f); }

/// How far the landmarks `upper` lie above `lower`.
float height(const Landmarks& front, std::initializer_list<int> upper, std::initializer_list<int> lower) {
  return (mean(front, lower) - mean(front, upper)).imag();
}

/// Makes two sides equal unless they differ by clearly more than `slack`: a face that twitches unevenly looks ill.
void even_out(float& left, float& right, float slack) {
  const float middle = (left + right) / 2, keep = ramp(std::abs(left - right), slack, 2 * slack);
  left = std::lerp(middle, left, keep);
  right = std::lerp(middle, right, keep);
}

/// How far the lids of an eye whose iris shows as `iris` stand open while the other's shows as `other`: of a wink, in
/// which the open eye is narrowed too. In a blink one lid may fall a frame behind the other, and its iris shows that
/// much longer, by up to about a tenth, so a wink takes more than that.
float wink_opens(float iris, float other) {
  return 0.6f * ramp(iris - other, 0.07f, 0.12f) * ramp(other, 0.6f, 0.5f) * ramp(iris, 0.45f, 0.55f);
}

enum Mouth { gap, width, lips, curve, corners, slant, sideways };
constexpr std::array<Usual, 7> usual_mouth{{
    {1, 2},     // gap: between the lips
    {58, 5.5},  // width: from corner to corner
    {19, 4.5},  // lips: the thickness of both
    {0.5, 3},   // curve: of the corners above the middle
    {-27, 5},   // corners: their height above the nostrils
    {0, 3},     // slant: of the left corner above the right
    {0, 2.5},   // sideways: towards the face's left
}};
constexpr Usual usual_chin{68, 6};          // Below the nostrils.
constexpr Usual usual_across{35.5f, 3.4f};  // The mean width of the mouth's rows of points: three fifths of the width.

}  // namespace

void ExpressionReader::learn_shut_gap(float measured) {
  // The inner lips of a shut mouth touch, so the shut gap is the least one lately seen, whatever else the mouth does.
  // A person who talks shuts it now and then, between phrases and on m, b and p. The predictor may draw this person's
  // shut lips further apart than the usual gap, or a frame may draw them closer, so the shut gap rises slowly while
  // the lips stay apart: fast at first, while nothing is known of the person, and then by a few tenths of a
  // millimetre in the seconds between words. Inner lips overlap only by what the predictor misjudges: a gap well
  // below shut is a misfit and teaches nothing.
  constexpr float fall = 0.1f;                        // Share of the way down to a smaller gap in a frame.
  constexpr float first_rise = 0.02f, rise = 0.003f;  // Millimetres a frame.
  constexpr float settled = 60;                       // Frames, about two seconds.
  constexpr float overlap = 3;                        // Millimetres below the usual shut gap.
  if (measured < usual_mouth[gap].value - overlap) return;
  shut_frames_ = std::min(shut_frames_ + 1, settled);
  shut_gap_ = measured < shut_gap_ ? std::lerp(shut_gap_, measured, fall)
                                   : shut_gap_ + std::lerp(first_rise, rise, shut_frames_ / settled);
}

ExpressionReader::ExpressionReader()
    : mouth_(usual_mouth),
      chin_({usual_chin}),
      across_({usual_across}),
      shut_gap_(usual_mouth[gap].value),
      eyes_({{{9, 2}, {9, 2}}}),
      brows_({{{25, 5}, {25, 5}, {21, 5}}}),
      pupils_({{{0, 0.04f}, {-0.05f, 0.05f}}}) {}

Expression ExpressionReader::read(const Landmarks& front, const Irises& irises, bool adapt) {
  Expression expression;
  read_mouth(front, adapt, expression);
  read_eyes(front, irises, adapt, expression);  // Knows a smile's narrowed eyes from closing ones.
  read_brows(front, adapt, expression);         // These two allow for closed eyes.
  read_pupils(irises.offset, adapt, expression);
  return expression;
}

void ExpressionReader::read_mouth(const Landmarks& front, bool adapt, Expression& expression) {
  std::array<float, 7> mouth;
  mouth[gap] = height(front, {61, 62, 63}, {65, 66, 67});
  mouth[width] = (front[54] - front[48]).real();
  mouth[lips] = height(front, {50, 51, 52}, {56, 57, 58}) - mouth[gap];
  mouth[curve] = height(front, {48, 54}, {51, 57, 62, 66});
  mouth[corners] = height(front, {48, 54}, {31, 33, 35});
  mouth[slant] = height(front, {54}, {48});
  mouth[sideways] = mean(front, {48, 51, 54, 57, 62, 66}).real();
  for (size_t i = 0; i < mouth.size(); ++i) mouth[i] = steady_mouth_[i].update(mouth[i], 1);
  // Each point of the mouth jitters by up to a millimetre on a still face, the corners most, so the mean width of the
  // mouth's six rows of points, of both lips outer and inner, is steadier than that of the corners alone. Its points
  // jitter partly together, so it still moves by up to a millimetre and a half without a change of expression.
  const Point rows = front[54] - front[48] + front[53] - front[49] + front[55] - front[59] + front[64] - front[60] +
                     front[63] - front[61] + front[65] - front[67];
  const float across = steady_across_.update(rows.real() / 6, 1.5f);
  float chin = steady_chin_.update(height(front, {31, 33, 35}, {8}), 1);
  if (adapt) {
    // A face at rest keeps its mouth shut. One that talks shuts it only now and then, so the rest is learnt from the
    // frames whose lips are within a millimetre or two of shut: learnt from all, it would take parted lips for rest.
    learn_shut_gap(mouth[gap]);
    const float shut = ramp(mouth[gap] - shut_gap_, 2, 1);
    mouth_.learn(mouth, shut);
    chin_.learn({chin}, shut);
    across_.learn({across}, shut);
  }
  for (size_t i = 0; i < mouth.size(); ++i) mouth[i] -= i == gap ? shut_gap_ : mouth_.rest()[i];
  chin -= chin_.rest()[0];
  const float narrower = across_.rest()[0] - across;

  auto& out = expression.coefficients;
  // A smile widens the mouth and lifts its corners; a pout or an open jaw does only one of the two.
  const float smile = ramp((mouth[width] + mouth[corners] + mouth[curve]) / 3, 2.4f, 10.5f) * ramp(mouth[width], 0, 4);
  const float lopsided = std::copysign(ramp(std::abs(mouth[slant]), 2, 8), mouth[slant]);
  out[TRK_smile_l] = std::min(smile * (1 + lopsided), 1.0f);
  out[TRK_smile_r] = std::min(smile * (1 - lopsided), 1.0f);
  out[TRK_cheek_up_l] = out[TRK_smile_l] / 2;
  out[TRK_cheek_up_r] = out[TRK_smile_r] / 2;

  // Lips that pout push forward and draw in across the mouth's whole width, every row of it, whereas a smile moves
  // mostly the corners. The predictor, unsure of pouting lips, draws them thicker in one frame and parted by as much
  // in the next, so the lips' outer height counts, with the parting up to the few millimetres that a pout may part
  // them; beyond that it is the jaw.
  constexpr float pout_parts = 3;  // Millimetres.
  const float pushed = mouth[lips] + std::clamp(mouth[gap], 0.0f, pout_parts);
  // Held still, it wavers by a tenth or more from frame to frame, so a third is as likely that as a change.
  const float pout = steady_pout_.update(ramp(1.2f * pushed + narrower, 3, 12) * ramp(narrower, 0, 3), 0.3f);

  // The predictor often draws the inner lips of an open mouth closer together than they are, while the outer lips
  // move apart as far as the jaw drops: the lips seem to thicken, and the thickening counts as the inner lips part.
  // Lips rounded for an "o" or an "oo" thicken as they push forward, however far they part: their corners draw in and
  // sink to the middle of the opening, whereas a dropping jaw carries the middle of the lower lip down below the
  // corners. A jaw that drops under rounded lips, as in a sung "oh", takes the chin down with it, by more than the few
  // millimetres that the chin's outline wavers. Pouting lips thicken and part by a few millimetres too, but leave the
  // chin where it is, give or take the millimetre or two by which the predictor draws it lower under a lower lip that
  // pushes out: while the chin stays, that parting and thickening are the pout's, not the jaw's. Smiling lips part
  // over the teeth while the jaw stays shut, and stretch thinner as they do. The jaw opens fastest at first, as a
  // speaking mouth does.
  const float rounded = ramp(-mouth[width], 4, 10) * ramp(-mouth[curve], -0.5f, 1.5f) * ramp(chin, 8, 3);
  const float pouting = ramp(pout, 0.2f, 0.6f) * ramp(chin, 4, 1);
  const float thicker = std::max(mouth[lips], 0.0f) * ramp(mouth[gap], 1, 4) * (1 - rounded) * (1 - pouting);
  const float stretched = std::min(mouth[lips], 0.0f) * smile;
  const float parted =
      mouth[gap] - pouting * std::clamp(mouth[gap], 0.0f, pout_parts) + thicker + stretched - 5 * smile;
  const float open = 1 - std::exp(-std::max(parted - 1, 0.0f) / 7);
  out[TRK_jaw_open] = open;
  out[TRK_upper_lip_up] = out[TRK_lower_lip_down] = smile * ramp(mouth[gap], 2, 10) / 2;

  // As a jaw opens under pouting lips, the pucker gives way to a funnel.
  out[TRK_pucker] = pout * (1 - ramp(open, 0.4f, 0.7f));
  out[TRK_funnel] = (pout - out[TRK_pucker]) / 2;

  out[TRK_frown_l] = out[TRK_frown_r] = ramp(-mouth[curve], 1.8f, 5.5f) * (1 - pout) * (1 - open);
  out[TRK_stretch_l] = out[TRK_stretch_r] = ramp(mouth[width], 5, 16) * (1 - ramp(mouth[corners], 0, 4));
  out[TRK_upper_lip_in] = out[TRK_lower_lip_in] = ramp(-mouth[lips], 5, 12) * (1 - ramp(smile, 0, 0.5f));
  out[TRK_mouth_left] = ramp(mouth[sideways], 1.5f, 5.5f);
  out[TRK_mouth_right] = ramp(-mouth[sideways], 1.5f, 5.5f);
  out[TRK_jaw_left] = out[TRK_mouth_left] * open;
  out[TRK_jaw_right] = out[TRK_mouth_right] * open;
}

void ExpressionReader::read_eyes(const Landmarks& front, const Irises& irises, bool adapt, Expression& expression) {
  auto& out = expression.coefficients;
  const float smile = (out[TRK_smile_l] + out[TRK_smile_r]) / 2;
  const glm::vec2 gaps{height(front, {43, 44}, {46, 47}), height(front, {37, 38}, {40, 41})};
  const glm::vec2 steady = steady_eyes_.update(gaps, 0.6f);
  if (adapt && smile < 0.5f) eyes_.learn({steady.x, steady.y});

  const std::array<float, 2> openness{steady.x / eyes_.rest()[0], steady.y / eyes_.rest()[1]};
  // A blink shuts the lids and opens them again within four or five frames. Smoothing that hides the jitter of open
  // eyes takes that turn for jitter and holds the lids down while they open, so the blink is read from lids smoothed
  // half as much: it changes only as they pass the narrow gaps of the ramps below, where such jitter shows little.
  const glm::vec2 moving = steady_lids_.update(gaps, 0.3f);
  const std::array<float, 2> lids{moving.x / eyes_.rest()[0], moving.y / eyes_.rest()[1]};

  // How dark each iris is against its darkness while open, which changes with the light.
  std::array<float, 2> iris;
  std::array<float, 2> shut;
  for (const int side : {0, 1}) {
    float& usual = open_darkness_[side];
    std::optional<float>& shut_usual = shut_darkness_[side];
    const float darkness = irises.darkness[side];
    if (openness[side] > 0.75f) usual = std::lerp(usual, darkness, darkness > usual ? 0.1f : 0.03f);
    // Hardly any open eye narrows its landmarks this far; a blink does for two or three frames.
    if (lids[side] < 0.4f) shut_usual = shut_usual ? std::lerp(*shut_usual, darkness, 0.2f) : darkness;
    iris[side] = usual > 0.25f ? darkness / usual : 1;

    // The landmarks of a shut eye still lie about two fifths as far apart as those of an open one. Lowered and
    // sideways eyes narrow them nearly as far, but their irises still show, so it takes less narrowing to shut an eye
    // whose iris is gone.
    const float gone = ramp(iris[side], 0.9f, 0.6f);
    float open_from = std::lerp(0.6f, 0.7f, gone), shut_at = std::lerp(0.45f, 0.5f, gone);
    // On some faces the iris is by far the darkest thing in the eye and the lids hide it, so it tells a shut eye from
    // one that the landmarks draw nearly as narrow but that shows its iris, as an eye does while it opens. On others,
    // lashes, make-up or deep sockets are as dark when shut, and the iris tells nothing. Each eye shows which when it
    // shuts: an iris a tenth of the cheek's brightness darker than the shut lids begins to count, a quarter counts
    // fully, and then an eye whose iris shows is shut only once its landmarks lie as close as the closest shut ones.
    if (shut_usual && usual > 0.25f) {
      const float contrast = usual - *shut_usual, trust = ramp(contrast, 0.1f, 0.25f);
      const float shows = contrast > 0 ? std::clamp((darkness - *shut_usual) / contrast, 0.0f, 1.0f) : 1;
      open_from = std::lerp(open_from, std::lerp(0.7f, 0.45f, shows), trust);
      shut_at = std::lerp(shut_at, std::lerp(0.5f, 0.3f, shows), trust);
    }
    // A smile's cheeks push the lower lids up, which narrows the eye but leaves its iris showing: an eye whose iris
    // is gone is shut, smile or not.
    const float cheeks = smile * (1 - gone);
    shut[side] = ramp(lids[side], open_from - 0.12f * cheeks, shut_at - 0.04f * cheeks);
  }
  // The predictor draws both eyes alike, so a wink narrows the landmarks of both. The open eye's iris still shows.
  const std::array<float, 2> opened{wink_opens(iris[0], iris[1]), wink_opens(iris[1], iris[0])};

  for (const int side : {0, 1}) {
    // Lids open slower than they close.
    const float blink = blinks_[side] = std::max(shut[side] * (1 - opened[side]), blinks_[side] - 0.5f);
    out[TRK_blink_l + side] = blink;
    out[TRK_squint_l + side] = smile * ramp(openness[side], 1, 0.7f) * (1 - blink);
    out[TRK_wide_l + side] = ramp(openness[side], 1.12f, 1.4f) * (1 - smile) * (1 - blink);
  }
}

void ExpressionReader::read_brows(const Landmarks& front, bool adapt, Expression& expression) {
  auto& out = expression.coefficients;
  const float shut = std::max(out[TRK_blink_l], out[TRK_blink_r]);
  const glm::vec3 heights = steady_brows_.update(
      {-mean(front, {23, 24, 25}).imag(), -mean(front, {18, 19, 20}).imag(), -mean(front, {21, 22}).imag()}, 1.5f);
  if (adapt && shut < 0.3f) brows_.learn({heights.x, heights.y, heights.z});

  float left = heights.x - brows_.rest()[0], right = heights.y - brows_.rest()[1];
  const float inner = heights.z - brows_.rest()[2];
  even_out(left, right, 1.5f);
  // Closing eyes pull their corners down, from which the brows are measured, by as much as three or four millimetres.
  const float noise = 1.2f + 2.5f * shut;
  out[TRK_brow_up_l] = ramp(left, noise, 5);
  out[TRK_brow_up_r] = ramp(right, noise, 5);
  out[TRK_brow_inner_up] = ramp(inner, noise + 0.3f, 6.5f);

  const float serious = 1 - std::max(out[TRK_smile_l], out[TRK_smile_r]);
  out[TRK_brow_down_l] = serious * ramp(-(left + inner) / 2, noise + 0.3f, 5);
  out[TRK_brow_down_r] = serious * ramp(-(right + inner) / 2, noise + 0.3f, 5);
}

void ExpressionReader::read_pupils(Point iris, bool adapt, Expression& expression) {
  const float shut = std::max(expression.coefficients[TRK_blink_l], expression.coefficients[TRK_blink_r]);
  if (adapt && shut < 0.1f) pupils_.learn({iris.real(), iris.imag()});

  constexpr float full_turn = 0.16f;  // In eye widths.
  const glm::vec2 offset(iris.real() - pupils_.rest()[0], pupils_.rest()[1] - iris.imag());
  const glm::vec2 look = glm::clamp(offset / full_turn, -1.0f, 1.0f) * ramp(shut, 0.6f, 0.1f);
  expression.pupils = steady_pupils_.update(look, 0.15f);
}

}  // namespace FacePlugin
