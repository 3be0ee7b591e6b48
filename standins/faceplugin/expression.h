#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>

#include "irises.h"
#include "neutral.h"
#include "steady.h"
#include "zandory/faceplugin.h"

namespace FacePlugin {

struct Expression {
  std::array<float, TRK_EXPRESSION_COUNT> coefficients{};
  glm::vec2 pupils{};  ///< -1 to 1, towards the face's own left and up.
};

/// Reads the expressions of one person from how the face differs from the same face at rest.
class ExpressionReader {
 public:
  ExpressionReader();

  /// `front` is from `HeadShape::from_the_front`. `adapt` goes on learning the person.
  Expression read(const Landmarks& front, const Irises& irises, bool adapt);

 private:
  void read_mouth(const Landmarks& front, bool adapt, Expression& expression);
  void learn_shut_gap(float measured);
  void read_eyes(const Landmarks& front, const Irises& irises, bool adapt, Expression& expression);
  void read_brows(const Landmarks& front, bool adapt, Expression& expression);
  void read_pupils(Point iris, bool adapt, Expression& expression);

  std::array<Steady<float>, 7> steady_mouth_;
  Steady<float> steady_chin_;
  Steady<float> steady_across_;
  Steady<float> steady_pout_;
  Steady<glm::vec2> steady_eyes_;
  Steady<glm::vec2> steady_lids_;  // Quicker, for blinks.
  Steady<glm::vec3> steady_brows_;
  Steady<glm::vec2> steady_pupils_;

  std::array<float, 2> blinks_{};
  std::array<float, 2> open_darkness_{};               // Of each iris lately; it changes with the light.
  std::array<std::optional<float>, 2> shut_darkness_;  // Of each eye while shut, once it has been.

  Neutral<7> mouth_;
  Neutral<1> chin_;    ///< Below the nostrils. Learnt alone, so that a long or short face does not slow the mouth's.
  Neutral<1> across_;  ///< The mean width of the mouth's rows. Learnt alone: it moves with the width.
  float shut_gap_;     ///< Between the inner lips of this person's shut mouth: the usual one at first.
  float shut_frames_ = 0;
  Neutral<2> eyes_;
  Neutral<3> brows_;
  Neutral<2> pupils_;
};

}  // namespace FacePlugin
