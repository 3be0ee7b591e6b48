/*
 * Keeps the props of one greeting, from loading their bundle to destroying them. They are loaded
 * hidden and shown by play; the two references tell whether there are props and whether these have
 * an animation.
 */
#include "scenes/greet/greeting_effect.h"

#include "assets/bundle_cache.h"
#include "framework/path.h"
#include "platform/core/template.h"
#include "platform/render/camera.h"

namespace Zandory::FriendGreet {

void GreetingEffect::load(const std::string& abName, const Ref<Object>& parent) {
  if (!is_file(abName)) return log_error("LoadAndPlayGreetingEffect file not exit => {0}", abName);
  const auto source =
      QFrame::ResourceManager::instance().LoadAsset<Template>(abName, QFrame::Path::GetFileName(abName, true));
  if (!source) return log_fault("LoadAndPlayGreetingEffect load error abName => {0}", abName);

  Object& effect = source->instantiate(parent);
  effect.transform.local_position = Vec3(0);
  effect.transform.local_scale = Vec3(1);
  _greetingEffectGo = effect;
  _greetingEffectAnim = effect.first_below<Animation>(Search::all);
  // With this off, the animation waits for play instead of starting by itself.
  if (_greetingEffectAnim) _greetingEffectAnim->autoplay = false;
  hide();
  for (const Ref<Camera>& camera : effect.all_below<Camera>(Search::all)) camera->remove();
}

void GreetingEffect::play() {
  if (exists()) _greetingEffectGo->set_active(true);
  if (!_greetingEffectAnim) return;
  // Stopping first rewinds an animation that is still running.
  _greetingEffectAnim->stop();
  _greetingEffectAnim->play();
}

void GreetingEffect::hide() {
  if (_greetingEffectAnim) _greetingEffectAnim->stop();
  if (exists()) _greetingEffectGo->set_active(false);
}

// Clearing both references afterwards makes exists() false, which lets the next greeting load its
// own props.
void GreetingEffect::destroy() {
  hide();
  if (exists()) _greetingEffectGo->destroy();
  *this = {};
}

}  // namespace Zandory::FriendGreet
