/*
 * Turns a catalogue value into the name its bundle has on disk, and compares version texts.
 * GetSaveBundleName takes the value's last piece as the item's name and, unless that is built in,
 * joins it to a hash of this platform's URL and the name. An empty string is passed along as the
 * sign of failure: no pair of URLs gives no URL, and no URL gives no save name.
 */
#include "assets/bundle_names.h"

#include <cstdlib>

#include "platform/core/text.h"
#include "platform/device/device.h"
#include "platform/storage/files.h"
#include "shell/help.h"
#include "shell/home_native.h"

namespace Zandory::Help {
namespace {

std::u16string utf16(std::string_view text) {
  std::u16string units;
  for (const char32_t point : code_points(text)) {
    if (point < 0x10000) {
      units += static_cast<char16_t>(point);
    } else {
      // A point of 0x10000 or more becomes a surrogate pair: U+1F600 gives 0xD83D, then 0xDE00.
      // The low half needs no subtraction, since the low ten bits of 0x10000 are clear.
      units += static_cast<char16_t>(0xD800 + ((point - 0x10000) >> 10));
      units += static_cast<char16_t>(0xDC00 + (point & 0x3FF));
    }
  }
  return units;
}

/// Without trailing zeros, so that 1.0 is 1.0.0. What follows the digits of a number, as in "2-beta", is not read.
std::vector<long> version_numbers(std::string_view version) {
  std::vector<long> numbers;
  for (const std::string& piece : split(version, '.')) numbers.push_back(std::strtol(piece.c_str(), nullptr, 10));
  while (!numbers.empty() && numbers.back() == 0) numbers.pop_back();
  return numbers;
}

}  // namespace

bool is_built_in(std::string_view name) { return std::ranges::count(DEFAULT_AB_NAMES, name) > 0; }

std::string GetCurrentPlanfromAssetsBundleUrl(std::string_view downloadUrl_all) {
  const std::vector<std::string> urls = split(downloadUrl_all, ',');
  if (urls.size() >= 2) return urls[device().system == OperatingSystem::ios ? 0 : 1];
  DebugLog("没有返回两个平台的url");
  return "";
}

std::string GetCurrentAssetBunldeName(std::string_view name) {
  return is_download_value(name) ? split(name, ',').back() : std::string(name);
}

std::string StringToHashCode(std::string_view str) {
  if (str.empty()) return "";
  std::array<std::uint32_t, 2> lanes{5381, 5381};
  // Units go to the two lanes in turn, up to the first NUL. The start value and the unsigned
  // wrap-around both shape the stored names: "a" gives 372029373.
  for (std::size_t index = 0; const char16_t unit : utf16(str.substr(0, str.find('\0')))) {
    std::uint32_t& lane = lanes[index++ % 2];
    lane = (lane * 33) ^ unit;
  }
  return std::to_string(static_cast<std::int32_t>(lanes[0] + lanes[1] * 1566083941u));
}

std::string GetItemResSaveNameWith(const std::string& url, const std::string& itemName) {
  if (url.empty() || !is_plain_name(itemName)) return "";
  // The URL is hashed too, so that items of one name from different URLs get files of their own.
  return itemName + "_" + StringToHashCode(url + itemName);
}

std::string GetSaveBundleName(std::string_view assetBundleStr) {
  const std::string name = GetCurrentAssetBunldeName(assetBundleStr);
  return is_built_in(name) ? name : GetItemResSaveNameWith(GetCurrentPlanfromAssetsBundleUrl(assetBundleStr), name);
}

std::string GetFilmBundleName(std::string_view assetBundleStr) {
  log_info("GetFilmBundleName test1 {0}", assetBundleStr);
  const bool has_url = !GetCurrentPlanfromAssetsBundleUrl(assetBundleStr).empty();
  return has_url ? GetSaveBundleName(assetBundleStr) : std::string(assetBundleStr);
}

std::string GetDefaultARAssetBundle() { return "jar:file://" + GetSaveFilePath() + "!/assets/orvelassets/android/"; }

std::string GetSaveFilePath() { return device().folders.application; }

int ShowResVersionNotMatch(std::string_view last_sup_version) {
  const std::string app_version = HomeNative::_getAppCurrentVersion().value_or("");
  log_error("app_version==={}", app_version);
  // Vectors compare element by element, so "1.10" is newer than "1.9", though it sorts lower as
  // text, and "1.2" equals "1.2.0". An unknown app version has no numbers, so a requirement above
  // zero then yields 1.
  const std::vector<long> needed = version_numbers(last_sup_version), present = version_numbers(app_version);
  if (needed <= present) return needed == present ? 0 : -1;
  HomeNative::_orvelFeatureInvariant();
  return 1;
}

}  // namespace Zandory::Help
