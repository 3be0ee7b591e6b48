#pragma once

#include "editor/catalogue/server_list.h"
#include "editor/colors/color_grid.h"
#include "platform/ui/scroll_view.h"

namespace Zandory::UI::Setup {

/// The page of skin colours, which it fetches and caches itself. Its object has a `MixedLayoutGroup`.
class SkinColorItemGrid final : public ColorGrid, public ServerList {
 public:
  SkinColorItemGrid() { assetType = AssetType::skincolor; }

  static Signal<>& onEnable();
  static Signal<>& onDisable();

  /// Scrolls this page while it is enabled.
  Ref<ScrollView> scroll;
  Ref<Object> downloadingWindowBlocker;
  /// The parts' colours, which it hides.
  Ref<Object> colorSelectionPanelObj;

  void requestFeatureItemData();

 private:
  void on_enable() override;
  void start() override;
  void on_disable() override;

  void UpdateContentSize(const ColorToggle& last) override;

  bool showRetryBt();
  /// Holds what the cache file has, and draws it if that is any colours.
  bool draw_from_cache();
  void draw();
  void RequestSucces(const ResultMap& reply);
  void RequestFail(const TextMap& failure);
};

/// The tab of that page.
class SkinColorToggle final : public Component {
 public:
  Ref<SkinColorItemGrid> grid;

 private:
  void start() override;
};

}  // namespace Zandory::UI::Setup
