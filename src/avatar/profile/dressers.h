#pragma once

#include "avatar/profile/dressing.h"

namespace Zandory {

class AssembleDoubleCharacter;

/// Dresses the avatar that it sits on from a dictionary profile, item by item.
class ProfileDresser : public Component {
 public:
  Ref<Characters::Character> _Character;
  /// The template's sex, from which all keys are made.
  Sex MysSex = Sex::female;
  /// The composition that the avatar stands in, if any.
  Ref<AssembleDoubleCharacter> assembleDoubleCharacter;

 protected:
  /// A null callback keeps the last one. It is called after the last item; never, for a profile without items.
  void begin(Callback<> callback);
  void start_item(BodyTypeData request);
  virtual void dressed() {}

 private:
  void HanderAssembleCharacterItemBack();

  int mAssembleCount = 0;
  Callback<> mAssembleCreaterEnd;
};

/// For the user's own avatar, which is `ready` once it is dressed.
class InitAssembleCharacter final : public ProfileDresser {
 public:
  /// Dresses from the settings store, after copying "Character.json" into it if that is of this sex, or the sex's
  /// default if the user has just chosen it.
  void StartAssembleSelfCharacter(Callback<> callback);
  /// Writes what the settings store has for this sex as "Character.json", and gives it; nothing if the write failed.
  std::optional<TextMap> SaveCharacterJson() const;

 private:
  void dressed() override { _Character->ready = true; }
};

/// For another user's avatar.
class OtherInitAssembleCharacter final : public ProfileDresser {
 public:
  void StartAssembleOtherCharater(const TextMap& map, Callback<> callback);
};

/// The sex of a profile that is to be dressed: female when it has a female head.
Sex sex_of_profile(const TextMap& map);

}  // namespace Zandory
