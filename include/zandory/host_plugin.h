/* The functions that a host gives the engine, in the library "libZandoryOrvelPlugin.so".
 *
 * The engine looks each one up by name when it first needs it. If one is missing, the operation that wanted it ends
 * with a line to the log callback and everything else goes on, so a host defines only what its scenes use.
 *
 * Every call is made on the thread that drives the engine, and a query answers at once.
 *   - A text argument is UTF-8 and is freed when the call returns: copy what you keep.
 *   - A text result is UTF-8 from malloc, which the engine frees, or NULL for none.
 *   - A flag argument is 1 or 0; a flag result is true when it is not 0. */
#ifndef ZANDORY_HOST_PLUGIN_H
#define ZANDORY_HOST_PLUGIN_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif
#pragma GCC visibility push(default)

/* ---- Scene flow ---- */

/* The scene asked for has loaded. Sent again when the current scene is asked for once more. */
void _loadSceneComplete(const char* sceneName);
/* The work that follows a scene's load is done. */
void _loadSceneAssetsComplete(const char* name);
/* The current scene shows its avatar. */
void _orvelShowCurrentSceneSuccess(const char* resName);
/* Close the engine's page and go back to the app's own. */
void _wantToBack(void);
/* Show a short message. */
void _toast(const char* message);
/* An error for the app's log. */
void _orvelLogError(const char* log);

/* ---- Folders, server and downloads ---- */

/* The signed-in user's folder, which holds "Character.json". Asked from inside zandory_start. */
char* _getCurrentUserInfoFolder(void);
/* The folder of item bundles. Asked from inside zandory_start. */
char* _getCurrentFeatureSaveBundleFolder(void);
/* The content server's base URL. */
char* _getRootUrl(void);
/* The app's version, to compare with the lowest that an item supports. */
char* _getAppCurrentVersion(void);
/* An item needs a newer app and was not downloaded. */
void _orvelFeatureInvariant(void);
/* Download progress as a fraction; "1" when complete. */
void _orvelDownloadProcess(const char* process);
/* An avatar's download has ended: "true", "failure", or "false" when there is no description. A download by manifest
 * ends with "True" or "False". */
void _orvelDownloadDataStatus(const char* status);

/* ---- Avatar and editor ---- */

/* The path of an avatar description: "0" the user's, "1" the other avatar's. */
char* _orvelGetCharacterJson(const char* type);
/* Editing has ended: "1" for a male avatar, "2" for a female one. */
void _setUpComplete(const char* isChange);
/* "1" and the new description, or "0" and "". */
void _orvelCallbacFeatureIsChanged(const char* isChange, const char* strCharatorJosn);
/* The edited avatar differs from the stored one and has been saved. */
void _orvelCallNativeAddPage(void);
/* How far to raise the avatar on a profile page, as a decimal. */
char* _orvelGetProfileCharacterOffset(void);
/* A locked item was tapped. */
void _orvelFeatureItemLockToNative(const char* featureType, const char* lockType);
/* "1" when the companion app is installed, else "0". */
char* _getZudIsInstall(void);
/* The user's number of friends. */
char* _getFriendsCount(void);
/* A button of the update window was pressed: "Go2AppStore". */
void _orvelDialogCallback(const char* type);
/* "0" for the domestic share background, anything else for the foreign one. */
char* _orvelGetAppIsForeign(void);

/* ---- Camera and faces ---- */

/* "0" starts the rear camera, anything else the front one. */
char* _orvelARInitWithFrontCamera(void);
/* Whether the front camera is the one in use. */
void _orvelCameraFrontNow(int32_t bFront);
/* A finger was lifted from the avatar view. */
void _orvelTapScreenAction(void);
/* How many avatars the user has. */
int32_t _getMaxCountOfAvatars(void);
/* Which of them is selected. */
int32_t _getCurrentSelectedAvatarIndex(void);
/* The path of that avatar's description. */
char* _getAvatarJsonPathWithIndex(int32_t iIndex);
/* 1 when a drag moves the avatar on a photo; otherwise it turns it. */
int32_t _bMovePotionNow(void);
/* That avatar has been placed on the photo. */
void _orvelTovikaPhotoChangeAvatarSuccessWithIndex(int32_t iIndex);
/* The path of the photo. */
char* _getTovikaPhotoPath(void);
/* Nonzero to search the photo at once, without scan line or guide. */
int32_t _orvelGetPhotoToAvatarFlag(void);
/* How many faces the photo has. */
void _orvelTovikaPhotoDetectFaceCount(int32_t iCount);
/* A posed picture: 0 and its path, or 101 to 104 and a message. */
void _orvelRenderTovikaPhotoResult(int32_t state, const char* ret);

/* ---- Photo booth ---- */

/* The path of the second avatar's description; "" for one avatar. */
char* _getPhotoBoothOtherJson(void);
/* The path of the saved booth, or "" when saving failed. */
void _orvelSenderPhotoBothJsonConfig(const char* ConfigJsonPath);
/* The booth is full of stickers. */
void _orvelCanNotAddSticker(void);
/* A render has ended; both are "" when it failed. */
void _orvelRenderResult(const char* imageSavePath, const char* renderType);
/* The render was stopped as asked. */
void _orvelStopPhotoBoothRenderSucces(void);

/* ---- Greetings ---- */

/* The path of the friend's avatar description. */
char* _orvelGetFriendJsonPath(void);
/* The greetings to play, as JSON. */
char* _orvelGetFriendGreetJson(void);
/* The friend's avatar is built. */
void _orvelAssembleCharacterFinish(const char* sceneName);
/* This greeting starts; "" when none is left. */
void _orvelGreetPlayNext(const char* greetID);
/* This greeting has played to its end for the first time. */
void _orvelGreetPlayFinish(const char* greetID);
/* The user closed the greetings. */
void _orvelExitFriendGreetScene(void);

/* ---- AR and capture ---- */

/* An avatar picture was written. */
void _orvelAvatatPath(const char* avatatPath);
/* This scenario is being played. */
void _orvelScenarioName(const char* scenarioName);
/* Hide the app's record button. */
void _hideRecordBtn(void);
/* Show it again. */
void _showRecordBtn(void);
/* The path of the screenshot, or "" when it failed. */
void _orvelTakePhotePath(const char* photePath);
/* Nonzero for no watermark on screenshots and videos. */
int32_t _getBWaterMarkTurnOffNow(void);
/* A recording has started; the text is "". */
void _orvelReloadData(const char* folderPath);
/* A recording has ended: the video's path, or "" when there is none. */
void _switchFlashLights(const char* isLightOn);

/* ---- Part of the interface, though no feature calls them ---- */

char* _getCurrentInitSenceName(void);
void _setCurrentInitSenceName(const char* strName);
char* _getCurrentRecordVideoPath(void);
void _setCurrentRecordVideoPath(const char* strVideoPath);
int32_t _getNetworkStatus(void);
void _reloadData(void);
void _orvelShareToMusiclly(const char* strVideoPath);
void _orvelShareToInstagram(const char* strVideoPath);
void _orvelShareToSnapchat(const char* strVideoPath);
void _orvelShareToFacebook(const char* strVideoPath);
void _orvelShareToTwitter(const char* strVideoPath);
void _orvelShareToMore(const char* strVideoPath);
void _orvelSaveToAlbum(const char* strVideoPath);
void _detectFacebookInstall(int32_t _iInstall);
void _detectMusicllyInstall(int32_t _iInstall);
void _detectInstagramInstall(int32_t _iInstall);
void _detectSnapchatInstall(int32_t _iInstall);
void _orvelGifCount(const char* gifCount);
void _orvelGifMainfest(const char* mainfestJson);
char* _getCurrentRenderGifSaveFolder(void);
char* _getCurrentGifBundlePath(void);
char* _getCurrentGifFrameRate(void);
char* _getCurrentGifFrameWidth(void);
char* _getCurrentGifFrameHeight(void);
void _margeGifFromNativeReceived(const char* path);
void _margeDoubleGifFromNativeReceived(const char* path);
void _margeGifFromNativeError(const char* strError);
char* _getCurrentDoubleLensBundlePath(void);
char* _getFilmPath(void);
void _orvelVrFilmRecordDoneCallback(const char* vrFilmSavePath);
void _orvelFilmAllCharaterLoadDoneCallback(void);
void _orvelGreetingRecordAudioFinish(const char* greetingAudioPath);
void _orvelGreetingRecordFinish(const char* greetingSavePath);
void _orvelGreetingPreRecordAudio(void);
void _orvelGreetingBackPreRecord(void);
char* _getMyHomeJsonData(void);
void _orvelMyHomePhotoSaveDone(const char* saveSavePath);
void _orvelSenderMyhomeJsonConfig(const char* ConfigJsonPath);
void _orvelAddStickerSuccess(const char* resName);
void _orvelDelStickerName(const char* resName);
void _orvelCanNotAddAinmSticker(const char* _str);
void _orvelMyhomeIsChange(const char* isChange);
char* _getCharacterIsChange(void);
char* _orvelGetDefaultCharacterJson(const char* type);
void _orvelVuforiaNotSupport(void);
char* _orvelCheckBOtherHomeNow(void);

#pragma GCC visibility pop
#ifdef __cplusplus
}
#endif

#endif
