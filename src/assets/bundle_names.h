#pragma once

#include <string>
#include <string_view>

// A catalogue value is a built-in bundle's name, or a download value: "iOS URL,Android URL,bundle name". Its save name
// is what it is called in the bundle folder.
namespace Zandory::Help {

inline bool is_download_value(std::string_view value) { return value.starts_with("http"); }
/// Whether it is one of `DEFAULT_AB_NAMES`.
bool is_built_in(std::string_view name);

/// This platform's URL; "" unless there is one for both.
std::string GetCurrentPlanfromAssetsBundleUrl(std::string_view downloadUrl_all);
/// A download value's bundle name; any other text as it is.
std::string GetCurrentAssetBunldeName(std::string_view name);

/// A hash of the text's UTF-16 form, as a signed decimal number; "" for "". Stored file names depend on it.
std::string StringToHashCode(std::string_view str);

/// "" when either is empty, or the name would lead out of the bundle folder.
std::string GetItemResSaveNameWith(const std::string& url, const std::string& itemName);
/// The save name of a catalogue value; "" for a text that is none.
std::string GetSaveBundleName(std::string_view assetBundleStr);
/// The same, except that a value without a URL stays as it is.
std::string GetFilmBundleName(std::string_view assetBundleStr);

/// Where the AR bundles lie inside the app's package.
std::string GetDefaultARAssetBundle();
std::string GetSaveFilePath();

/// 1, after telling the host, when an item needs a newer app than this one; else 0 or -1. Versions are compared number
/// by number.
int ShowResVersionNotMatch(std::string_view last_sup_version);

}  // namespace Zandory::Help
