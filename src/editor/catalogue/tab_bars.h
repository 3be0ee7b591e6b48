#pragma once

#include "editor/catalogue/item_toggles.h"

namespace Zandory::UI::Setup {

/// A tab of the fixed bar: the toggle on its object shows and hides a page.
class FeatureToggle final : public Component {
 public:
  /// The tab that was switched on last.
  static Ref<FeatureToggle>& selectedFeature();
  /// Raised when that becomes another one.
  static Signal<>& onSelectionUpdate();

  AssetType bodyPart = AssetType::haircut;
  Ref<FeatureItemGrid> grid;

 private:
  void start() override;
  void OnValueChanged(bool isOn);
};

/// The fixed tab bar. It hides the tabs below it that are not for the selected sex.
class FeatureGrid final : public Component {
 public:
  std::vector<AssetType> maleTypes;
  std::vector<AssetType> femaleTypes;

 private:
  void start() override;

  std::vector<Ref<FeatureToggle>> featureToggles;
};

/// A tab bar with a tab for each of the server's categories. Its object has a `ToggleGroup` and a `GridLayout`.
class FeatureTypeInit final : public Component {
 public:
  /// Has a `Toggle`.
  std::shared_ptr<Template> featureTemplate;
  /// The tab created last.
  Ref<Object> go;

 private:
  void awake() override;

  void request_categories();
  void add_tabs(const ResultMap& reply);
};

}  // namespace Zandory::UI::Setup
