#pragma once

#include "editor/catalogue/item_widgets.h"
#include "editor/catalogue/server_list.h"
#include "platform/core/template.h"

namespace Zandory::UI::Setup {

/// The server's items of one type, as children of its object, which has a `ToggleGroup` and may have a
/// `MixedLayoutGroup`. They exist only while it is enabled, and only then does it touch the marks, which pages share.
class CataloguePage : public Component, public ServerList {
 public:
  /// Has a `Toggle`, a `ThumbnailToggle` and the page's kind of `ItemWidget`.
  std::shared_ptr<Template> ToggleItemObj;
  /// Has a `DownLoadIconImage`.
  std::shared_ptr<Template> LabelItemObj;
  /// Shown whenever the user switches an item on.
  Ref<Object> MaskUiObject;
  /// For the built-in items.
  std::shared_ptr<Texture> female_defaultIcon;
  std::shared_ptr<Texture> male_defaultIcon;

  /// "1" when the last build locked no item, else "0".
  std::string lastIsLock = "0";

  virtual void requestFeatureItemData() = 0;
  /// Builds the items again if the host's answer about the companion app differs from `lastIsLock`.
  void UpdateCurrentFeatureData();

  static JsonValue HandleRData() { return ""; }

 protected:
  void start() override;
  void on_disable() override;

  /// Makes this the top bar's current page, and says whether it now offers to retry.
  virtual bool showRetryBt() = 0;
  /// Builds the page from the held list.
  virtual void StartInitItem();
  /// Builds the held list if it has entries, and otherwise asks for one.
  void resume();

  /// Whether an item's entry has the fields that only this kind of page reads.
  virtual bool is_complete(const JsonValue& entry) const = 0;
  /// Gives a new item's widget those fields.
  virtual void describe(Object& item, const JsonValue& entry, bool worn) = 0;
  virtual bool is_open(const JsonValue& entry) const = 0;
  virtual bool shows_titles() const = 0;

  static bool companion_app_installed();
  void destroy_items();

 private:
  void CreatIconWith(const JsonValue& entry);
  void ShowLockButton(const JsonValue& entry, const ItemWidget& widget);

  Ref<ToggleGroup> itemToggleGroup;
};

}  // namespace Zandory::UI::Setup
