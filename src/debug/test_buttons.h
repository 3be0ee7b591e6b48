#pragma once

#include <span>
#include <string>

#include "editor/character_setup.h"
#include "platform/ui/graphic.h"
#include "scenes/greet/friend_greet_component.h"
#include "tracking/multi_face/tovika_charactor.h"
#include "tracking/photo/posed_render.h"

// Handlers for a developer's buttons, which send fixed host messages. The files that they name are in the app's data
// folder.
namespace Zandory {

class UTCharacter final : public Component {
 public:
  struct PartButton {
    std::string_view button;
    int type;
    std::string_view name;
    std::string_view color;
  };

  static std::span<const PartButton> part_buttons();

  Ref<CharacterSetup::CharacterSetup> characterSetup;

  void press(const PartButton& part);
  /// To the face and to the clothes, in turn.
  void ChangeView();
  void GenerateJson() {}

 private:
  void start() override;

  bool _flag = false;
};

class UTQuibPhotoTest final : public Component {
 public:
  Ref<TovikaCharactor> tovikaCharactor;

  /// A pose in "poses", or "" for none.
  void OnSelectQuibPhoto(const std::string& name);
};

/// Has poses rendered into the persistent folder, and shows the first two seconds later.
class UTQuibRenderTest final : public Component {
 public:
  Ref<TovikaPhotoRenderComponent> render;
  Ref<Picture> renderImg;

  /// Two poses, and one. Neither uses its argument.
  void OnTestRender(const std::string& bundlePath = {});
  void OnTestRender2(const std::string& bundlePath = {});

 private:
  /// Writes an empty request to "renderJson.json", as a pattern.
  void start() override;

  void request(const std::string& pose, const std::string& picture);
  Routine show_first_picture();
};

namespace FriendGreet {

class UTFriendGreet final : public Component {
 public:
  Ref<FriendGreetComponent> friendGreet;

  void OnBtnReplayGreet() { friendGreet->NativeReplayGreet(); }
};

}  // namespace FriendGreet
}  // namespace Zandory
