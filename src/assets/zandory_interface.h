#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

/// The content server's API.
namespace Zandory::ZandoryInterface {

inline constexpr char APP_VESION[] = "1.0";

/// What the host has configured. The engine has no values of its own.
void configure(std::string app_key, std::string root_url, std::string default_url);
const std::string& APP_KEY();
const std::string& ROOT_RUL();
/// `BaseURL` until the host has been asked for its own.
const std::string& TEST_ROOTURL();

/// The base of every relative request path, ending in "/".
std::string& BaseURL();

/// The settings key of the text that is "1" when the catalogue has changed.
inline constexpr char ISCHANGE[] = "is_change";

// The keys of a post's success and failure.
inline constexpr char REQUESTRS[] = "ReqestResult";
inline constexpr char ERRORMESSAGE[] = "ErrorMessage";

/// A reply longer than this is refused as it arrives. A page of the catalogue, at most 2,000 items, takes about 1 MB.
inline constexpr std::int64_t largest_reply = std::int64_t{16} << 20;
/// Nor does any of its texts, names and addresses, come near this.
inline constexpr std::size_t longest_text = std::size_t{64} << 10;
/// Nor its entries, about 16,000 in a page of 2,000 items: each costs memory, however short, so a reply dense with
/// them would cost many times its length.
inline constexpr std::size_t most_entries = 50'000;

inline constexpr char GET_VERSION_CHECK[] = "v1/get_version_check";
inline constexpr char GET_BODY_TYPE_LIST_INFO[] = "v1/get_body_type_list_info";
inline constexpr char GET_BODY_LIST_INFO[] = "v1/get_body_list_info";
inline constexpr char GET_GIF_ANIMATION_INFO[] = "v1/get_gif_animation_info";
inline constexpr char GET_AR_ANIMATION_INFO[] = "v1/get_ar_animation_info";
inline constexpr char GET_SUIT_LIST_INFO[] = "v1/get_suit_list_info";
inline constexpr char GET_STICKERS_INFO[] = "v1/get_stickers_info";
inline constexpr char GET_OLD2NEW_DATA[] = "v1/get_old2new_data";

}  // namespace Zandory::ZandoryInterface

namespace Zandory::Help {

/// Takes `ZandoryInterface::BaseURL` from the host. Throws, leaving it as it was, when the host has no answer.
void GetRootUrl();

inline std::string GetclientVersion() { return ZandoryInterface::APP_VESION; }

}  // namespace Zandory::Help
