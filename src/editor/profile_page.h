#pragma once

#include <string>

#include "framework/text_map.h"
#include "platform/core/template.h"

namespace Zandory::UI::Setup {

/// Shows another user's avatar, once its items have been downloaded.
class ProfileShowTopBar final : public Component {
 public:
  /// Shown until the avatar is built. Without it, none is.
  Ref<Object> DownloadImageObj;
  /// Where the avatar stands.
  Ref<Object> featureSelectionAnchor;
  // Each has an `OtherInitAssembleCharacter`.
  std::shared_ptr<Template> othermaleTemplate;
  std::shared_ptr<Template> otherfemaleTemplate;

  /// The avatar that is shown.
  Ref<Object> currCreatTf;

  // Host messages.
  /// Takes the path of a dictionary profile.
  void showProfile(const std::string& json);
  void CancalRequest();

  void OnBack();
  /// Puts the avatar on its anchor after 0.3 s.
  Routine WaitShowOtherUser();

 private:
  void awake() override;
  void start() override;

  void build_avatar(const TextMap& profile);
  void place_avatar();
  void ClearOtherUesr();
};

}  // namespace Zandory::UI::Setup
