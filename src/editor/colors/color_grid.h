#pragma once

#include <vector>

#include "assets/asset_type.h"
#include "assets/color_bytes.h"
#include "platform/core/template.h"
#include "platform/ui/controls.h"

namespace Zandory::UI::Setup {

/// A swatch. Choosing it stores its colour in the settings store; the avatar shows that when the part is next put on.
class ColorToggle : public Component {
 public:
  Ref<Picture> mImage;
  Ref<Toggle> mToggle;
  /// Raised once the colour has been stored, with the part that it is for.
  Signal<AssetType> stored;

  /// Moves below the group's object, joins the group and takes the colour.
  virtual void Init(ToggleGroup& parent, Color color);

 protected:
  virtual void OnValueChanged(bool isOn) = 0;
  void store(AssetType part);
};

class FeatureItemColorToggle final : public ColorToggle {
 public:
  AssetType MyAssetType = AssetType::haircut;

 private:
  void OnValueChanged(bool isOn) override {
    if (isOn) store(MyAssetType);
  }
};

class SkinColorItemToggle final : public ColorToggle {
  void OnValueChanged(bool isOn) override {
    if (isOn) store(AssetType::skincolor);
  }
};

/// Swatches as the children of its object, which has a `ToggleGroup`.
class ColorGrid : public Component {
 public:
  std::shared_ptr<Template> colorToggleTemplate;

  /// Replaces the swatches, and switches on the one whose colour is stored. `Singleton::mInitUINow` is set meanwhile.
  virtual void CreateColorToggles(const std::vector<ColorBytes>& colors, AssetType currentAssetType);

 protected:
  void start() override;
  virtual void UpdateContentSize(const ColorToggle& last) = 0;

  std::vector<Ref<ColorToggle>> mCreatedToggles;

 private:
  void add_swatch(Color color, AssetType part);
};

/// The row of a part's colours. Its object has a `RowLayout`.
class FeatureItemColorGrid final : public ColorGrid {
 public:
  /// Shown while there are colours.
  Ref<Object> background;

  void CreateColorWithColors(const std::vector<ColorBytes>& colors, AssetType currentAssetType);

  /// From the next frame on, takes its colours from the asset manifest, for the tab and the item that are selected.
  Routine RegisterEvents();

 private:
  void UpdateContentSize(const ColorToggle& last) override;

  void Cleanup() {}
  void OnSelectedFeatureUpdate();
  void OnAssetUpdate(AssetType part, const std::string& assetID);
  /// False when the item has none.
  bool show_own_colors(AssetType part, const std::string& assetID);
  void show_manifest_colors(AssetType part);

  bool mCustomColor = false;
};

}  // namespace Zandory::UI::Setup
