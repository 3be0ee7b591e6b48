/*
 * Requests the suit list, caches it and decides which suits are open. A reply with a list is held,
 * built into items while the page is active and written to the cache a little later; a failure may
 * lead to an offer of retry. `is_complete` demands the friend count that `describe` and `is_open`
 * read without a test.
 */
#include "editor/catalogue/suit_page.h"

#include "editor/scene_fields.h"
#include "editor/top_bar.h"
#include "framework/file_utility.h"
#include "platform/core/text.h"
#include "shell/home_native.h"

namespace Zandory::UI::Setup {
namespace {

// Lock types.
constexpr char no_lock[] = "0";
constexpr char app_lock[] = "1";
constexpr char friends_lock[] = "2";

constexpr float cache_delay = 1;

}  // namespace

void SuitItemInit::on_enable() {
  if (!isalreadyStart) return;
  if (showRetryBt()) return show(TapTORetryBtObj, false);
  resume();
}

bool SuitItemInit::showRetryBt() {
  if (const Ref<TopBar> bar = vacated_top_bar()) bar->CurrentSuitItemInit = this;
  // The cache file, not the list in memory, counts as something to show.
  return offer_retry(read_cache().has_value());
}

void SuitItemInit::requestFeatureItemData() {
  // With a cache, the request runs without the loading mark.
  request(ZandoryInterface::GET_SUIT_LIST_INFO, !read_cache(),
          {this, std::bind_front(&SuitItemInit::RequestSucces, this)},
          {this, [this](const TextMap&) { RequestFail(); }});
}

void SuitItemInit::RequestSucces(const ResultMap& reply) {
  if (active()) show(ReqestLoadingObject, false);
  if (!reply.contains(ZandoryInterface::REQUESTRS)) return;
  if (!hold(reply)) return RequestFail();
  // An inactive page still holds and caches the reply, and only skips building the items.
  if (active()) StartInitItem();
  // Path and text are fixed now, so a change of sex or list during the delay cannot mix them up.
  after(seconds(cache_delay),
        [path = cache_path(), text = write_json(*ResultjsonData)] { CommonUtils::FileUtility::WriteText(path, text); });
}

void SuitItemInit::RequestFail() {
  if (!active()) return;
  // Must come first, since `showRetryBt` reads this mark through `offer_retry`.
  request_failed();
  showRetryBt();
}

bool SuitItemInit::is_complete(const JsonValue& entry) const {
  return text_field(entry, "lock_type") != friends_lock || text_field(entry, "lock_status");
}

void SuitItemInit::describe(Object& item, const JsonValue& entry, bool) {
  DownLoadSuit& widget = *item.get<DownLoadSuit>();
  if (widget.isZudLock == friends_lock) widget.lock_status = text_field(entry, "lock_status").value();
}

bool SuitItemInit::is_open(const JsonValue& entry) const {
  const std::optional<std::string> lock = text_field(entry, "lock_type");
  if (lock == app_lock) return companion_app_installed();
  // An unknown or missing lock type stays closed.
  if (lock != friends_lock) return lock == no_lock;
  const std::optional<int> friends = parse_number<int>(HomeNative::_getFriendsCount().value_or(""));
  const std::optional<int> needed = parse_number<int>(text_field(entry, "lock_status").value());
  // If 3 friends are needed, 2 keep the suit closed and 3 open it; a count that cannot be read
  // keeps it closed.
  return friends && needed && *friends >= *needed;
}

void ClearItem::DeletItemIcon() const {
  if (!LastTransform) return;
  log_info("{}", LastTransform->child_count());
  for (const Ref<Object>& child : LastTransform->children()) child->destroy();
}

}  // namespace Zandory::UI::Setup
