#pragma once

#include <string>
#include <vector>

#include "assets/asset_type.h"
#include "platform/core/object.h"

namespace Zandory::UI::Setup {

class FeatureItemInit;
class SkinColorItemGrid;
class SuitItemInit;

/// Whether a new avatar is being made after the choice of a sex, rather than the stored one edited.
bool is_making_new_avatar();

/// The page on which a new avatar begins. Opening the editor after the choice is up to the scene.
class SexSelection final : public Component {
 public:
  /// Hidden when there is no avatar to return to.
  Ref<Object> backButton;

  // Only the first call of either acts.
  void OnClickFemale() { choose(Sex::female); }
  void OnClickMale() { choose(Sex::male); }
  void BackToNative();

 private:
  void start() override;
  void choose(Sex sex);

  bool sexSelected = false;
};

/// Owns the user's avatar while it is edited, moves it between the two pages, and saves or discards the changes.
class TopBar final : public Component {
 public:
  // The editor's other components find these objects by name.
  static constexpr char object_name[] = "Top bar";
  static constexpr char feature_anchor_name[] = "Feature Selection Anchor";
  static constexpr char clothes_anchor_name[] = "Clothes Selection Anchor";

  struct Feature {
    std::string key;
    std::string value;

    static void fields(auto& self, auto&& field) {
      field("key", self.key);
      field("value", self.value);
    }
  };

  struct CharacterStatistics {
    std::string sex;
    std::vector<Feature> features;

    static void fields(auto& self, auto&& field) {
      field("sex", self.sex);
      field("features", self.features);
    }
  };

  Ref<Object> featureSelection;
  Ref<Object> clothesSelection;
  // The avatar is the only child of one of these.
  Ref<Object> featureSelectionAnchor;
  Ref<Object> clothesSelectionAnchor;

  // The page that is shown sets its own, and clears the other two.
  Ref<FeatureItemInit> currentFeatureItemInit;
  Ref<SuitItemInit> CurrentSuitItemInit;
  Ref<SkinColorItemGrid> CurrentSkinColorItemGrid;

  /// Takes a new avatar on to its clothes; otherwise saves, reports to the host and leaves.
  void OnOK();
  /// Takes a new avatar one step back; otherwise discards and leaves.
  void OnBack();
  void ClickRetry();

  // Host messages.
  void SelectCloth();
  void UpdateCurrentFeatureData();
  void UpdateCurrentSuitData();

  /// The older profile's choices.
  static std::string GetCharacterStatisticsJSON();

 private:
  void awake() override;
  void start() override;

  void show_page(const Ref<Object>& page, const Ref<Object>& anchor);
  /// Whether "Character.json" is now another than before.
  bool save() const;
  /// Once the page has handed the avatar back, the host closes it when it likes. Until then a cover over both pages
  /// takes every touch, so that nothing is reported twice and no later tap stores a choice.
  void hold_off_input() const;
  void backHome(bool changed);
  void discard();
  static void setOldSex();

  Ref<Object> currentSelection;
};

}  // namespace Zandory::UI::Setup
