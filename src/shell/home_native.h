/*
 * Makes the host's C functions callable as typed constants, one for each bound name. A call looks
 * its function up by name in the host's library, passes text as temporary copies and converts the
 * result to an engine type. The constants hold nothing but the name, so they carry no state from
 * one call to the next.
 */
#pragma once

#include <zandory/host_plugin.h>

#include "shell/host_function.h"

/// The only way to the host: `HomeNative::_toast("Hello")`. host_plugin.h says what each function means. A text result
/// is a `std::optional<std::string>`; calling a function that the host lacks throws `NotSupported`.
namespace Zandory::HomeNative {

// The signature is taken from the global declaration in host_plugin.h, so a name that is not
// declared there does not compile, and a changed signature reaches the callers by itself.
// `ZANDORY_BIND(_toast)` becomes a constant `_toast` of type `HostFunction<decltype(::_toast)>`
// that holds the text "_toast". The comma is added only when a second argument is given.
#define ZANDORY_BIND(name, ...) \
  inline constexpr HostFunction<decltype(::name) __VA_OPT__(, ) __VA_ARGS__> name { #name }

ZANDORY_BIND(_loadSceneComplete);
ZANDORY_BIND(_loadSceneAssetsComplete);
ZANDORY_BIND(_orvelShowCurrentSceneSuccess);
ZANDORY_BIND(_wantToBack);
// Text parameters become `HostText`, which is freed when the call returns, so the host must copy
// what it wants to keep. A `std::string` is cut at its first zero byte.
ZANDORY_BIND(_toast);
ZANDORY_BIND(_orvelLogError);

ZANDORY_BIND(_getCurrentUserInfoFolder);
ZANDORY_BIND(_getCurrentFeatureSaveBundleFolder);
ZANDORY_BIND(_getRootUrl);
ZANDORY_BIND(_getAppCurrentVersion);
ZANDORY_BIND(_orvelFeatureInvariant);
ZANDORY_BIND(_orvelDownloadProcess);
ZANDORY_BIND(_orvelDownloadDataStatus);

ZANDORY_BIND(_orvelGetCharacterJson);
ZANDORY_BIND(_setUpComplete);
ZANDORY_BIND(_orvelCallbacFeatureIsChanged);
ZANDORY_BIND(_orvelCallNativeAddPage);
ZANDORY_BIND(_orvelGetProfileCharacterOffset);
ZANDORY_BIND(_orvelFeatureItemLockToNative);
ZANDORY_BIND(_getZudIsInstall);
ZANDORY_BIND(_getFriendsCount);
ZANDORY_BIND(_orvelDialogCallback);
ZANDORY_BIND(_orvelGetAppIsForeign);

// `RenderToModel` compares this text with "0": that picks the rear camera, and anything else, an
// absent text included, picks the front one.
ZANDORY_BIND(_orvelARInitWithFrontCamera);
ZANDORY_BIND(_orvelCameraFrontNow);
ZANDORY_BIND(_orvelTapScreenAction);
ZANDORY_BIND(_getMaxCountOfAvatars);
ZANDORY_BIND(_getCurrentSelectedAvatarIndex);
ZANDORY_BIND(_getAvatarJsonPathWithIndex);
ZANDORY_BIND(_bMovePotionNow);
ZANDORY_BIND(_orvelTovikaPhotoChangeAvatarSuccessWithIndex);
ZANDORY_BIND(_getTovikaPhotoPath);
// The second argument turns an integer result into a `bool`: 0 gives false, other values true.
// Without it the caller would get an `int`.
ZANDORY_BIND(_orvelGetPhotoToAvatarFlag, bool);
ZANDORY_BIND(_orvelTovikaPhotoDetectFaceCount);
ZANDORY_BIND(_orvelRenderTovikaPhotoResult);

ZANDORY_BIND(_getPhotoBoothOtherJson);
ZANDORY_BIND(_orvelSenderPhotoBothJsonConfig);
ZANDORY_BIND(_orvelCanNotAddSticker);
ZANDORY_BIND(_orvelRenderResult);
ZANDORY_BIND(_orvelStopPhotoBoothRenderSucces);

ZANDORY_BIND(_orvelGetFriendJsonPath);
ZANDORY_BIND(_orvelGetFriendGreetJson);
ZANDORY_BIND(_orvelAssembleCharacterFinish);
ZANDORY_BIND(_orvelGreetPlayNext);
ZANDORY_BIND(_orvelGreetPlayFinish);
ZANDORY_BIND(_orvelExitFriendGreetScene);

ZANDORY_BIND(_orvelAvatatPath);
ZANDORY_BIND(_orvelScenarioName);
ZANDORY_BIND(_hideRecordBtn);
ZANDORY_BIND(_showRecordBtn);
ZANDORY_BIND(_orvelTakePhotePath);
ZANDORY_BIND(_getBWaterMarkTurnOffNow, bool);
ZANDORY_BIND(_orvelReloadData);
ZANDORY_BIND(_switchFlashLights);

// A result declared as a character pointer is copied into a string and then released with `free`,
// so the host has to return memory from `malloc` or null, not a literal.
ZANDORY_BIND(_getCurrentInitSenceName);
ZANDORY_BIND(_setCurrentInitSenceName);
ZANDORY_BIND(_getCurrentRecordVideoPath);
ZANDORY_BIND(_setCurrentRecordVideoPath);
ZANDORY_BIND(_getNetworkStatus);
ZANDORY_BIND(_reloadData);
ZANDORY_BIND(_orvelShareToMusiclly);
ZANDORY_BIND(_orvelShareToInstagram);
ZANDORY_BIND(_orvelShareToSnapchat);
ZANDORY_BIND(_orvelShareToFacebook);
ZANDORY_BIND(_orvelShareToTwitter);
ZANDORY_BIND(_orvelShareToMore);
ZANDORY_BIND(_orvelSaveToAlbum);
ZANDORY_BIND(_detectFacebookInstall);
ZANDORY_BIND(_detectMusicllyInstall);
ZANDORY_BIND(_detectInstagramInstall);
ZANDORY_BIND(_detectSnapchatInstall);
ZANDORY_BIND(_orvelGifCount);
ZANDORY_BIND(_orvelGifMainfest);
ZANDORY_BIND(_getCurrentRenderGifSaveFolder);
ZANDORY_BIND(_getCurrentGifBundlePath);
ZANDORY_BIND(_getCurrentGifFrameRate);
ZANDORY_BIND(_getCurrentGifFrameWidth);
ZANDORY_BIND(_getCurrentGifFrameHeight);
ZANDORY_BIND(_margeGifFromNativeReceived);
ZANDORY_BIND(_margeDoubleGifFromNativeReceived);
ZANDORY_BIND(_margeGifFromNativeError);
ZANDORY_BIND(_getCurrentDoubleLensBundlePath);
ZANDORY_BIND(_getFilmPath);
ZANDORY_BIND(_orvelVrFilmRecordDoneCallback);
ZANDORY_BIND(_orvelFilmAllCharaterLoadDoneCallback);
ZANDORY_BIND(_orvelGreetingRecordAudioFinish);
ZANDORY_BIND(_orvelGreetingRecordFinish);
ZANDORY_BIND(_orvelGreetingPreRecordAudio);
ZANDORY_BIND(_orvelGreetingBackPreRecord);
ZANDORY_BIND(_getMyHomeJsonData);
ZANDORY_BIND(_orvelMyHomePhotoSaveDone);
ZANDORY_BIND(_orvelSenderMyhomeJsonConfig);
ZANDORY_BIND(_orvelAddStickerSuccess);
ZANDORY_BIND(_orvelDelStickerName);
ZANDORY_BIND(_orvelCanNotAddAinmSticker);
ZANDORY_BIND(_orvelMyhomeIsChange);
ZANDORY_BIND(_getCharacterIsChange);
ZANDORY_BIND(_orvelGetDefaultCharacterJson);
ZANDORY_BIND(_orvelVuforiaNotSupport);
// Binding a name does not look it up. The search is made anew at each call, so a function absent
// from the host's library goes unnoticed until something calls it.
ZANDORY_BIND(_orvelCheckBOtherHomeNow);

#undef ZANDORY_BIND

}  // namespace Zandory::HomeNative
