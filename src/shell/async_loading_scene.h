#pragma once

#include <memory>
#include <string>

#include "platform/core/object.h"
#include "platform/core/scenes.h"

namespace Zandory {

/// The loading scene's component: when it starts, it replaces its scene with the one that `Home` names.
class asyncLoadingScene final : public Component {
 public:
  /// The spinner, turned every frame.
  Ref<Object> LoaddingImage;
  /// Sets the text of the progress label.
  Callback<const std::string&> loadText;

  /// The slow way in: counts the shown percentage up, one a frame, before it lets the scene take over.
  Routine load_with_progress(std::string scene);

 private:
  void start() override;
  void update() override;

  std::shared_ptr<SceneLoad> op;
  int displayProgress = 0;
};

}  // namespace Zandory
