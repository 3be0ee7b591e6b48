/*
 * Loads the current scene again when the focus returns, and fits the debug camera's clipping
 * planes around the avatar. A derived `start` has to call the one of `ARAdapter`, which connects
 * the focus signal.
 */
#include "scenes/ar/ar_adapter.h"

#include "avatar/character.h"
#include "scenes/ar/character_controllers.h"
#include "shell/home.h"

namespace Zandory {

void ARAdapter::start() {
  Home::instance().onFocus.connect(this, [this](bool focus) { OnFocusChanged(focus); });
}

void ARAdapter::OnFocusChanged(bool focus) {
  log_info("ARAdapter::OnFocusChanged invoked, focus : {}, stopRestart : {}", focus, stopRestart);
  // Losing the focus returns before the exchange, so `stopRestart` survives until the focus comes
  // back and is used up then.
  if (!focus || std::exchange(stopRestart, false)) return;
  Home& home = Home::instance();
  home.LoadScene(std::string(home.currentScene));
}

void AR::ARDebugAdapter::start() {
  ARAdapter::start();
  mCamera = object().get<Camera>();
  if (!mCamera) log_error("Camera is missing!");
}

void AR::ARDebugAdapter::update() {
  const Ref<Characters::Character> user = Characters::Character::user();
  if (!mCamera || !user) return;
  const float distance = glm::distance(transform().position(), user->characterCenter->transform.position());
  const float reach = CAMERA_CLIP_OFFSET * CharacterController::instance().transform().local_scale.x;
  // At distance 4 and scale 2, `reach` is 3 and the planes lie at 1 and 7. The lower bound keeps
  // the near plane in front of a camera that is within reach.
  mCamera->near_clip = std::max(distance - reach, CAMERA_MIN_DISTANCE);
  mCamera->far_clip = distance + reach;
}

}  // namespace Zandory
