#pragma once

#include "editor/catalogue/catalogue_page.h"

namespace Zandory::UI::Setup {

/// The page of the suits. Every reply replaces its list.
class SuitItemInit final : public CataloguePage {
 public:
  SuitItemInit() { assetType = AssetType::suit; }

  void requestFeatureItemData() override;
  void RequestSucces(const ResultMap& reply);
  /// With nothing to show, offers retry.
  void RequestFail();

  static std::vector<ColorBytes> CreatColorWithJsonData(const JsonValue& colors) { return colors_of(colors); }

 private:
  void on_enable() override;

  bool showRetryBt() override;
  bool is_complete(const JsonValue& entry) const override;
  void describe(Object& item, const JsonValue& entry, bool worn) override;
  bool is_open(const JsonValue& entry) const override;
  bool shows_titles() const override { return false; }
};

/// Empties a list.
class ClearItem final : public Component {
 public:
  Ref<Object> LastTransform;

  void DeletItemIcon() const;
};

/// Gives the picture on its object the backdrop of the selected sex.
class ClothSelectBg final : public Component {
 public:
  std::shared_ptr<Texture> BoyBg;
  std::shared_ptr<Texture> GirlBg;

 private:
  void start() override { object().get<Picture>()->texture = selected_sex() == Sex::male ? BoyBg : GirlBg; }
};

}  // namespace Zandory::UI::Setup
