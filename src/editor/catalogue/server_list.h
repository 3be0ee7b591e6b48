#pragma once

#include <optional>
#include <string>
#include <vector>

#include "assets/character_profile.h"
#include "assets/network_service.h"
#include "platform/core/object.h"

namespace Zandory::UI::Setup {

class TopBar;

inline Sex selected_sex() { return CharacterProfile::instance().sex; }

/// A member of a JSON object as text; nothing when it is missing or null.
std::optional<std::string> text_field(const JsonValue& entry, const char* name);
/// Empty unless that member is an array.
JsonValue array_field(const std::optional<JsonValue>& data, const char* name);
/// From entries with "r", "g", "b" and "a" from 0 to 255. Any other entry is logged and skipped.
std::vector<ColorBytes> colors_of(const JsonValue& entries);

/// What the editor's pages share: a list from the server, its cache file, and the marks shown while there is none.
class ServerList {
 public:
  AssetType assetType = AssetType::haircut;
  Ref<Object> ReqestLoadingObject;
  Ref<Object> TapTORetryBtObj;

  /// The reply's data object.
  std::optional<JsonValue> ResultjsonData;

 protected:
  bool has_entries() const { return !array_field(ResultjsonData, "info").empty(); }

  /// One for each sex and type.
  std::string cache_path() const;
  /// Nothing for a file that is missing, empty or holds no list.
  std::optional<JsonValue> read_cache() const;
  void write_cache() const;

  /// Posts the request for the list, first showing the loading mark if the user has to wait for it.
  void request(const char* path, bool user_waits, ResultCallback success, FailCallback failure);
  /// Holds the list of a reply that has one, an object with an "info" array of at most 2,000 items, and says whether
  /// it had.
  bool hold(const ResultMap& reply);
  /// Says that the last request brought no list, so that the next offer of retry is made online too.
  void request_failed() { failed_ = true; }
  /// Offers the retry button with nothing to show when offline or after a failed request, and says whether it does.
  bool offer_retry(bool something_to_show);

  /// The editor's top bar, which then knows of no current page; empty in a scene without one.
  Ref<TopBar> vacated_top_bar();

  bool isalreadyStart = false;

 private:
  Ref<TopBar> _topBar;
  bool failed_ = false;
};

}  // namespace Zandory::UI::Setup
