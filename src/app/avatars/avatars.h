#pragma once

#include <memory>

#include "assets/asset_type.h"
#include "platform/core/template.h"

// The avatar templates. A whole figure is 1.6 tall, stands on its origin, faces +z and breathes until it is told to do
// something else; a tap on it hits "CharacterCenter".
namespace Zandory {

class Home;

/// To be dressed from an avatar description.
std::shared_ptr<Template> whole_figure(Sex sex);
/// With an `InitAssembleCharacter`, to be dressed from the user's profile.
std::shared_ptr<Template> user_figure(Sex sex);
/// With an `OtherInitAssembleCharacter`.
std::shared_ptr<Template> other_user_figure(Sex sex);

/// A head 1.3 wide that faces +z and can follow a face. Its root is the top of the neck, 0.3 below its middle.
std::shared_ptr<Template> head_figure(Sex sex);

/// Places `CharacterManager` and `CharacterSpawner` with their templates, for every scene to come.
void add_avatar_makers(Home& home);

}  // namespace Zandory
