#pragma once

#include <optional>
#include <string>

#include "avatar/character.h"
#include "avatar/records.h"

namespace Zandory::CharacterSetup {

/// The editor whose controls are all the host's: it shows the user's avatar and applies each change that the host
/// sends. It saves nothing. Its object has a descendant "CharacterRoot" for the avatar to stand on.
class CharacterSetup final : public Component {
 public:
  Ref<Object> cameraTf;

  // Host messages.
  /// The text of the first two is one `FeatureData`.
  void ChangeFeatureWithJson(const std::string& featureJson);
  void ChangeFeatureColorJson(const std::string& featureColorJson);
  /// "0" shows the face, "1" the clothes.
  void ChangeFeatureView(const std::string& type);

  /// Always ends in `HandleAssembleFinish`; the callback is not used.
  void InitCharacter(const std::string& jsonPath,
                     const Callback<Ref<Characters::Character>>& handleAssembleFinish = {});
  void HandleAssembleFinish(const Ref<Characters::Character>& character);
  void SetCharacterRootPosition(Vec3 targetPos, float delayTime);
  void SetSuitBgActive(bool /*isActive*/) {}

 private:
  void awake() override;
  void start() override;

  Ref<Object> _characterRootRf;
  Ref<Characters::Character> _selfCharacter;
};

}  // namespace Zandory::CharacterSetup
