#pragma once

#include "framework/text_map.h"
#include "platform/core/template.h"

namespace Zandory {

/// The user's avatar and another user's, side by side.
class AssembleDoubleCharacter final : public Component {
 public:
  static constexpr int FRAME_RATE = 15, TEXTURE_WIDTH = 450, TEXTURE_HEIGHT = 450;

  std::shared_ptr<Template> selfTemplate_boy;
  std::shared_ptr<Template> selfTemplate_girl;
  std::shared_ptr<Template> otherTemplate_boy;
  std::shared_ptr<Template> otherTemplate_girl;
  /// The parents of the user's avatar and of the other one.
  Ref<Object> L_Character;
  Ref<Object> R_Character;

  Ref<Object> selfObj;
  Ref<Object> otherObj;

  /// Downloads what the other user's profile file needs, then makes and dresses both avatars and calls back. It does
  /// nothing once the other avatar exists.
  void initOtherCharacter(const std::string& path, Callback<> callback);

 private:
  void update() override;

  void assemble_self();
  void assemble_other();

  std::optional<TextMap> selfJsonDictionary;
  TextMap otherCharacrDictionary;
  Callback<> mAssembleDoubleCreaterEnd;
};

}  // namespace Zandory
