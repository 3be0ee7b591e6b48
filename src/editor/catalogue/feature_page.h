#pragma once

#include "editor/catalogue/catalogue_page.h"
#include "platform/ui/scroll_view.h"

namespace Zandory::UI::Setup {

class FeatureItemColorGrid;

/// The page of one part. Once it has a list with entries, from its cache or a reply, it ignores every later reply.
class FeatureItemInit final : public CataloguePage {
 public:
  /// Scrolls this page while it is enabled.
  Ref<ScrollView> scroll;
  /// Has a `FeatureItemColorGrid` in or below its second child.
  Ref<Object> colorSelectionPanelObj;

  void requestFeatureItemData() override;
  void RequestSucces(const ResultMap& reply);
  void RequestFail();

  /// Shows the colour panel if the part always takes a colour, or if only some of its items do and the flag is "1".
  void ShowEyeBallOrGlassColorSelectPanel(const std::string& isShowColor);

  void ClearItem() const { log_info("ClearItem=={}", object().name); }
  void DeletItem() const { log_info("DeletItem=={}", object().name); }

 private:
  void on_enable() override;
  void on_disable() override;

  bool showRetryBt() override;
  void StartInitItem() override;
  bool is_complete(const JsonValue& entry) const override { return color_flag(entry).has_value(); }
  void describe(Object& item, const JsonValue& entry, bool worn) override;
  bool is_open(const JsonValue& entry) const override;
  bool shows_titles() const override { return true; }

  Ref<FeatureItemColorGrid> color_grid() const;
  bool some_items_take_a_color() const;
  std::optional<std::string> color_flag(const JsonValue& entry) const;

  std::string mIsShowColor;
};

}  // namespace Zandory::UI::Setup
