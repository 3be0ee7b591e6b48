#pragma once

#include <string>

#include "platform/animation/animation.h"

namespace Zandory::FriendGreet {

/// The props that go with a greeting. While there are none, all but `load` does nothing.
class GreetingEffect {
 public:
  bool exists() const { return static_cast<bool>(_greetingEffectGo); }

  /// Puts the template of that bundle, if there is such a file, below `parent`, hidden and without its cameras.
  void load(const std::string& abName, const Ref<Object>& parent);
  /// Shows it, from the beginning.
  void play();
  void hide();
  void destroy();

 private:
  Ref<Object> _greetingEffectGo;
  Ref<Animation> _greetingEffectAnim;
};

}  // namespace Zandory::FriendGreet
