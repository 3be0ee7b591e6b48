/*
 * A held server list is turned into child widgets, one for each complete entry, and they are
 * destroyed when the page is disabled. A first start asks the server and meanwhile builds from the
 * cache, while later visits go through resume. Subclasses supply the request, the extra fields and
 * the rule for what is open. The lock state of the last build is kept, so that a changed answer
 * about the companion app can trigger a new one.
 */
#include "editor/catalogue/catalogue_page.h"

#include "assets/bundle_names.h"
#include "avatar/profile/dictionary.h"
#include "editor/scene_fields.h"
#include "editor/thumbnails/mixed_layout_group.h"
#include "shell/home_native.h"

namespace Zandory::UI::Setup {

void CataloguePage::start() {
  itemToggleGroup = object().get<ToggleGroup>();
  if (!showRetryBt() && !ResultjsonData) {
    show(ReqestLoadingObject, false);
    requestFeatureItemData();
    ResultjsonData = read_cache();
    if (ResultjsonData) StartInitItem();
  }
  // Until this is set, FeatureItemInit::on_enable does not resume, which leaves the first build to
  // this method.
  isalreadyStart = true;
}

void CataloguePage::on_disable() {
  show(ReqestLoadingObject, false);
  destroy_items();
}

void CataloguePage::resume() { has_entries() ? StartInitItem() : requestFeatureItemData(); }

void CataloguePage::UpdateCurrentFeatureData() {
  const std::string installed = HomeNative::_getZudIsInstall().value_or("");
  log_info("isInstall {} lastIsLock {}", installed, lastIsLock);
  // After a build with a locked item lastIsLock is "0"; once the host answers "1" the two differ,
  // and the new build opens the item. A missing answer counts as "", which differs from both
  // values.
  if (installed != lastIsLock && ResultjsonData && active()) StartInitItem();
}

bool CataloguePage::companion_app_installed() { return HomeNative::_getZudIsInstall() == "1"; }

void CataloguePage::destroy_items() {
  // This takes every child, so nothing that should outlast a build may be placed under the page's
  // object.
  for (const Ref<Object>& item : object().children()) item->destroy_now();
}

void CataloguePage::StartInitItem() {
  destroy_items();
  // Has to come before the loop, where a single locked item turns it to "0".
  lastIsLock = "1";
  for (const JsonValue& entry : array_field(ResultjsonData, "info")) CreatIconWith(entry);
  if (const Ref<MixedLayoutGroup> layout = object().get<MixedLayoutGroup>()) layout->UpdateLayout();
}

void CataloguePage::CreatIconWith(const JsonValue& entry) {
  const auto icon = text_field(entry, "icon_url"), name = text_field(entry, "res_name");
  const auto urls = text_field(entry, "download_url_all");
  const auto lock = text_field(entry, "lock_type"), version = text_field(entry, "last_sup_app_version");
  const bool title_only = Help::GetCurrentPlanfromAssetsBundleUrl(urls.value_or("")).empty();
  // Guards the dereferences below. A title needs a name only where titles are shown, while an item
  // also needs its lock, version and the page's own fields. A bad entry is logged and skipped, and
  // the rest are still built.
  const bool complete =
      icon && urls && (title_only ? name || !shows_titles() : name && lock && version && is_complete(entry));
  if (!complete) return log_fault("The catalogue entry {} lacks a field", write_json(entry));

  Object& item = (title_only ? LabelItemObj : ToggleItemObj)->instantiate(object());
  ItemWidget& widget = *item.get<ItemWidget>();
  widget.imageUrl = *icon;
  if (title_only) {
    if (widget.titleLb) widget.titleLb->text = shows_titles() ? *name : "";
    return widget.StartDownImage();
  }

  item.name = widget.assetBundleName = *name;
  widget.assetBundleUrlAll = *urls;
  widget.isZudLock = *lock;
  widget.last_version = *version;
  const bool worn =
      Help::GetCurrentAssetBunldeName(Help::GetInitAssetPath("", name_of(selected_sex()), assetType)) == *name;
  describe(item, entry, worn);
  widget.StartDownImage();

  // The widget has not started yet, so this leaves the avatar alone.
  Toggle& toggle = *item.get<Toggle>();
  toggle.group = itemToggleGroup;
  toggle.set_on(worn);
  ShowLockButton(entry, widget);
}

void CataloguePage::ShowLockButton(const JsonValue& entry, const ItemWidget& widget) {
  const bool locked = !is_open(entry);
  show(widget.ZudLockBtObj, locked);
  if (!locked) return;
  if (widget.IconRawImage) widget.IconRawImage->color = Help::DOWNLOAD_COLOR;
  lastIsLock = "0";
}

}  // namespace Zandory::UI::Setup
