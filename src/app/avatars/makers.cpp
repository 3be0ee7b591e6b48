/*
 * Sets up two permanent objects that supply avatar templates, the manager with whole figures and
 * heads and the spawner with the user's figures, and lets the home have the spawner destroy the
 * user's avatar.
 */
#include "app/avatars/avatars.h"
#include "avatar/character_manager.h"
#include "avatar/character_spawner.h"
#include "shell/home.h"

namespace Zandory {

void add_avatar_makers(Home& home) {
  auto& manager = Object::create("CharacterManager").add<CharacterManager>();
  manager.permanent = true;
  // One call per sex builds the template, and all four slots share it.
  manager.maleTemplate = manager.newMaleTemplate = manager.photoMaleTemplate = manager.greetMaleTemplate =
      whole_figure(Sex::male);
  manager.femaleTemplate = manager.newFemaleTemplate = manager.photoFemaleTemplate = manager.greetFemaleTemplate =
      whole_figure(Sex::female);
  manager.tovikaMaleTemplate = head_figure(Sex::male);
  manager.tovikaFemaleTemplate = head_figure(Sex::female);

  auto& spawner = Object::create("CharacterSpawner").add<Characters::CharacterSpawner>();
  spawner.permanent = true;
  spawner.maleTemplate = user_figure(Sex::male);
  spawner.femaleTemplate = user_figure(Sex::female);
  home.destroy_user_avatar.connect(spawner, [&spawner] { spawner.DestroyUser(); });
}

}  // namespace Zandory
