/*
 * Reads catalogue data and moves a page's list between the server, memory and a cache file. A page
 * posts its request here and passes the reply to `hold`, which keeps it only if it is an
 * acceptable list; cache files must pass the same test. `offer_retry` then tells whether the user
 * is left with nothing to show. The readers for fields and arrays turn missing members into empty
 * results instead of errors.
 */
#include "editor/catalogue/server_list.h"

#include "editor/scene_fields.h"
#include "editor/top_bar.h"
#include "framework/file_utility.h"
#include "platform/core/text.h"
#include "platform/device/device.h"
#include "shell/help.h"

namespace Zandory::UI::Setup {

namespace FileUtility = CommonUtils::FileUtility;

std::optional<std::string> text_field(const JsonValue& entry, const char* name) {
  if (!entry.contains(name) || entry[name].is_null()) return std::nullopt;
  return text_form(entry[name]);
}

JsonValue array_field(const std::optional<JsonValue>& data, const char* name) {
  return data && data->contains(name) && (*data)[name].is_array() ? (*data)[name] : JsonValue::array();
}

std::vector<ColorBytes> colors_of(const JsonValue& entries) {
  std::vector<ColorBytes> colors;
  for (const JsonValue& entry : entries) {
    ColorBytes color;
    bool whole = true;
    ColorBytes::fields(color, [&](const char* name, std::uint8_t& channel) {
      const std::optional<double> number = parse_number<double>(text_field(entry, name).value_or(""));
      whole = whole && number;
      // Numbers out of range are clamped, not refused: 300 becomes 255, -5 becomes 0, and 12.7 is
      // cut to 12. A channel without a number fails the whole entry.
      channel = static_cast<std::uint8_t>(std::clamp(number.value_or(0), 0.0, 255.0));
    });
    if (whole) {
      colors.push_back(color);
    } else {
      log_fault("The catalogue entry {} is no colour", write_json(entry));
    }
  }
  return colors;
}

std::string ServerList::cache_path() const {
  // Follows the sex selected at the time of the call, so a later call may name another file.
  return device().folders.persistent + "/" + name_of(selected_sex()) + name_of(assetType) + "jsonData.json";
}

namespace {

/// Far more than a user scrolls through. Each item costs some 80 KB once it is built, whatever its few bytes of text.
constexpr std::size_t most_items = 2'000;

bool is_list(const JsonValue& data) {
  if (!data.is_object() || !data.contains("info") || !data["info"].is_array()) return false;
  // 2,000 items pass; 2,001 are refused as a whole, not cut short.
  if (data["info"].size() <= most_items) return true;
  log_fault("A catalogue list of {} items is refused, since a page shows at most {}", data["info"].size(), most_items);
  return false;
}

}  // namespace

std::optional<JsonValue> ServerList::read_cache() const {
  if (!FileUtility::Exists(cache_path())) return std::nullopt;
  try {
    // A file that parses but holds no list ends like one that throws, as no cache.
    if (JsonValue list = parse_json(FileUtility::ReadText(cache_path())); is_list(list)) return list;
  } catch (const JsonError& error) {
    log_warning("The cache {} cannot be read: {}", cache_path(), error.what());
  }
  return std::nullopt;
}

// Needs a held list, since `value` throws without one.
void ServerList::write_cache() const { FileUtility::WriteText(cache_path(), write_json(ResultjsonData.value())); }

void ServerList::request(const char* path, bool user_waits, ResultCallback success, FailCallback failure) {
  // Until this request fails too, only a missing network can lead to an offer of retry.
  failed_ = false;
  if (user_waits) {
    show(ReqestLoadingObject, true);
    show(TapTORetryBtObj, false);
  }
  NetworkService::PostHttpRequest(path, {{"type", name_of(assetType)}}, std::move(success), std::move(failure));
}

bool ServerList::hold(const ResultMap& reply) {
  const JsonValue& data = reply.at(ZandoryInterface::REQUESTRS);
  // The old list goes even when the reply brings none.
  ResultjsonData.reset();
  if (is_list(data)) ResultjsonData.emplace(data);
  return ResultjsonData.has_value();
}

bool ServerList::offer_retry(bool something_to_show) {
  // With something to show, the failure mark is left alone. Otherwise this call uses it up, so
  // while online the next call offers no retry unless another request has failed.
  const bool stranded = !something_to_show && (std::exchange(failed_, false) || !Help::checkNetworkReachability());
  show(TapTORetryBtObj, stranded);
  if (stranded) show(ReqestLoadingObject, false);
  return stranded;
}

Ref<TopBar> ServerList::vacated_top_bar() {
  if (const Ref<Object> bar = _topBar ? nullptr : Object::find(TopBar::object_name)) _topBar = bar->get<TopBar>();
  if (!_topBar) return nullptr;
  // All three are cleared, so the page that asked can enter itself as the only current one.
  _topBar->currentFeatureItemInit = nullptr;
  _topBar->CurrentSuitItemInit = nullptr;
  _topBar->CurrentSkinColorItemGrid = nullptr;
  return _topBar;
}

}  // namespace Zandory::UI::Setup
