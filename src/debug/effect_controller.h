#pragma once

#include <string_view>

#include "platform/core/component.h"

namespace Zandory {

/// The keys F, G and H put a full-screen effect on the main camera, and C takes it off.
class EffectController final : public Component {
 public:
  /// "Bloom", "Comic" or "Palette", in place of the effect that is on. Any other name throws and changes nothing.
  static void AddEffectWithName(std::string_view strEffectName);
  void ClearDoubleUser() {}

 private:
  void update() override;
};

}  // namespace Zandory
