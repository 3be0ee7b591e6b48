#pragma once

#include <gmock/gmock.h>

#include <ostream>

#include "platform/core/math.h"

namespace glm {

template <length_t N>
void PrintTo(const vec<N, float>& vector, std::ostream* out) {
  for (length_t i = 0; i < N; ++i) *out << (i == 0 ? "(" : ", ") << vector[i];
  *out << ")";
}

}  // namespace glm

namespace Zandory {

/// Matches a vector or colour within a distance of `wanted`.
template <class Vector>
auto Near(Vector wanted, float tolerance = 1e-3f) {
  const auto distance = [=](const Vector& actual) { return glm::distance(actual, wanted); };
  return testing::ResultOf("distance from " + testing::PrintToString(wanted), distance, testing::Le(tolerance));
}

}  // namespace Zandory
