#pragma once

#include <functional>
#include <string>

#include "platform/core/component.h"

namespace Zandory {

/// Adopts a profile file as the user's own.
class InitCharacer final : public Component {
 public:
  /// Selects the file's sex, copies "Character.json" into the settings store and downloads the file's bundles. The host
  /// hears how that ends, or "false" at once when there is no such profile. `adopted` runs once all the bundles are
  /// there, and never after a failure.
  void SendJson(const std::string& path, std::function<void()> adopted = nullptr);

  /// Deletes "Character.json".
  void DeletErrorJson() const;
};

}  // namespace Zandory
