/*
 * Answers shared questions about the host's folders, the user's avatar, the device and the object
 * tree. The functions that reach the host call initialise first, so that the user's folder is
 * asked for ahead of anything else. ASSETBULDE_SAVEPATH and USER_INFO_FOLDER return values kept
 * from that moment, while the functions named Get that return folders ask again on each call. A
 * new function that calls HomeNative has to call initialise first as well.
 */
#include "shell/help.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include "framework/time_utils.h"
#include "platform/device/device.h"
#include "platform/storage/files.h"
#include "shell/home_native.h"

namespace Zandory::Help {
namespace {

// When the host gives no folder the result is "/", not an empty text, so testing it for emptiness
// does not reveal the failure.
std::string user_folder() { return HomeNative::_getCurrentUserInfoFolder().value_or("") + "/"; }

// A snapshot: a later change of user does not reach user_info_folder, and GetCurrentUserInfoFolder
// is the one to use for the present folder.
struct Statics {
  std::string save_path = device().folders.application;
  std::string user_info_folder = user_folder();
};

/// Hosts rely on the user's folder being the first thing they are asked for.
const Statics& initialise() { return global<Statics>(); }

// Both sides must match exactly, so 1125 by 2436 does not match a screen reported as 2436 by 1125.
bool is_iphone_with(Size screen) { return device().system == OperatingSystem::ios && device().screen == screen; }

}  // namespace

const std::string& ASSETBULDE_SAVEPATH() { return initialise().save_path; }
const std::string& USER_INFO_FOLDER() { return initialise().user_info_folder; }

// The bundle name is ignored: the same folder comes back for every bundle.
std::string GetBodyABSaveFolder(std::string_view) {
  initialise();
  return HomeNative::_getCurrentFeatureSaveBundleFolder().value_or("") + "/";
}

std::string GetCurrentUserInfoFolder() {
  initialise();
  return user_folder();
}

std::optional<std::string> GetCharacterJsonWithType(std::string_view type) {
  initialise();
  return HomeNative::_orvelGetCharacterJson(type);
}

void NativeLogError(std::string_view logStr) {
  initialise();
  HomeNative::_orvelLogError(logStr);
}

// Throws when OpenSSL refuses the digest, as it can where MD5 is disabled, so callers never get a
// digest of zeros.
std::string GetMD5(std::string_view msg) {
  std::array<unsigned char, 16> digest{};
  if (!EVP_Digest(msg.data(), msg.size(), digest.data(), nullptr, EVP_md5(), nullptr)) {
    throw std::runtime_error("MD5 is not available");
  }
  // The format applies to each byte and pads it, so 10 is written as "0a"; this keeps the length
  // at 32.
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string GetCurrTime() { return local_time_text(now(), "%Y%m%d%H%M%S"); }

std::string GetChannelPlanfrom() { return "android"; }

// Tells only whether the device has some connection, not whether a server answers.
bool checkNetworkReachability() { return device().reachability != Reachability::none; }

bool HaveFileExistsWithPath(const std::string& filePath) { return is_file(filePath); }

// The prefix is part of the hashed text, so changing it would give every device a new ID.
std::string GetDeviceID() { return GetMD5("zandory " + machine_identity()); }

bool IsIPhoneX() { return is_iphone_with({SCREEN_WIDTH, SCREEN_HEIGHT}); }

bool IsIPhoneXR() {
  return is_iphone_with({XR_SCREEN_WIDTH, XR_SCREEN_HEIGHT}) || is_iphone_with({XR_SCREEN_WIDTH1, XR_SCREEN_HEIGHT}) ||
         is_iphone_with({XR_SCREEN_WIDTH2, XR_SCREEN_HEIGHT2});
}

// Climbs the parents recursively; an object without a parent is its own root.
Object& GetRootObject(Object& childObject) {
  return childObject.parent() ? GetRootObject(*childObject.parent()) : childObject;
}

}  // namespace Zandory::Help
