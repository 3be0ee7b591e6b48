#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/object.h"

/// Constants and small operations that every folder shares. The folders above add members of their own.
namespace Zandory::Help {

inline constexpr int SCREEN_WIDTH = 1125, SCREEN_HEIGHT = 2436;
inline constexpr int XR_SCREEN_WIDTH = 827, XR_SCREEN_WIDTH1 = 828, XR_SCREEN_HEIGHT = 1792;
inline constexpr int XR_SCREEN_WIDTH2 = 750, XR_SCREEN_HEIGHT2 = 1624;

/// The tint of an item's icon while it downloads.
inline constexpr Color DOWNLOAD_COLOR{1, 1, 1, 0.6f};
inline constexpr char CharacterJsonName[] = "Character.json";

// Keys of a download's result.
inline constexpr char SUCCES_RESULT[] = "succes_result";
inline constexpr char RESULT[] = "result";
inline constexpr char ASSETS_NAME[] = "AssetsName";
inline constexpr char REQUEST_PAR[] = "requestPar";
inline constexpr char SAVE_BUNDLE_NAME[] = "SaveBundleName";
inline constexpr char MESSAGE[] = "message";

// Outcomes of a download.
inline constexpr char SUCCES[] = "saveSucces";
inline constexpr char Fail[] = "saveFail";
inline constexpr char TIMEOUT[] = "Processing the request Timed Out!";
inline constexpr char ConnectionTimedOut[] = "Connection Timed Out!";
inline constexpr char REQUEST_ERROR[] = "Error";
inline constexpr char NotNetWork[] = "Network disconnected.Check your network";

// Keys of the settings store: an integer that marks a change of avatar, and a text that is "1" after the sex choice.
inline constexpr char CHARATER_IS_CHANGE[] = "characterIsChange";
inline constexpr char IS_FORM_SEX[] = "is_From_Sex";

/// The built-in items, which are found under their bare names and never downloaded.
inline constexpr std::array<std::string_view, 19> DEFAULT_AB_NAMES = {
    "eyes_a000",      "g_eyebrow_a007", "g_eyelash00",    "none",         "g_eyep_a",  "g_head_a",       "g_hair_a000",
    "g_glasses_a000", "g_mouth_a001",   "g_a000",         "b_beard_a000", "eyes_a000", "b_eyebrow_a011", "b_eyep_a",
    "b_head_a",       "b_hair_a024",    "b_glasses_a000", "b_mouth_a001", "b_a020"};

/// The items whose icon is the packaged one: the same names, with the male ones first.
inline constexpr std::array<std::string_view, 19> DEFULT_IMAGE_ICON_NAME = [] {
  auto names = DEFAULT_AB_NAMES;
  std::ranges::rotate(names, std::ranges::find(names, "b_beard_a000"));
  return names;
}();

const std::string& ASSETBULDE_SAVEPATH();
/// The user's folder as it was when the host was first asked for anything here.
const std::string& USER_INFO_FOLDER();

// These ask the host every time. The folders end in "/".
std::string GetBodyABSaveFolder(std::string_view currentAbName = {});
std::string GetCurrentUserInfoFolder();
/// "0" is the user's avatar, "1" the other one.
std::optional<std::string> GetCharacterJsonWithType(std::string_view type);
void NativeLogError(std::string_view logStr);

void DebugLog(const auto& strLog) { log_info("{}", strLog); }

/// 32 lower-case hexadecimal digits.
std::string GetMD5(std::string_view msg);
/// The local time as "yyyyMMddHHmmss".
std::string GetCurrTime();
std::string GetChannelPlanfrom();
bool checkNetworkReachability();
bool HaveFileExistsWithPath(const std::string& filePath);

std::string GetDeviceID();
bool IsIPhoneX();
bool IsIPhoneXR();

Object& GetRootObject(Object& childObject);

}  // namespace Zandory::Help
