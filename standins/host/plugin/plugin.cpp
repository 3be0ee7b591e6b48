/*
 * Implements the host functions that the engine calls, by passing each one's name and arguments to
 * a single handler. `notify` does the passing; `ask_text` and `ask_number` build on it and convert
 * the answer to the C type that the engine expects. The name comes from `__func__`, so renaming a
 * function here also changes what the handler hears. The one piece of state is the handler itself:
 * until `set_handler` has run, notifications go nowhere and questions get a null text or 0.
 */
#include "plugin/plugin.h"

#include <zandory/host_plugin.h>

#include <cstring>

namespace {

using Text = const char*;
using Zandory::Host::Value;

Zandory::Host::Handler current_handler;

// A null text becomes the empty value, which keeps it apart from a text of no characters.
Value value_of(Text text) { return text ? Value(text) : Value(); }
Value value_of(int32_t number) { return number; }

// Overloading picks `value_of` for each argument, so texts and integers can be mixed and keep
// their order.
Value notify(const char* function, auto... arguments) {
  return current_handler ? current_handler(function, {value_of(arguments)...}) : Value();
}

// Gives the answer as a C string, writing a number in decimal: 3 becomes "3". The copy is made by
// `strdup` because `answer` ends with this function; it lies on the malloc heap and is released
// with `free`. An empty answer gives null, not an empty string.
template <class... Arguments>
char* ask_text(const char* function, Arguments... arguments) {
  const Value answer = notify(function, arguments...);
  if (const int* number = std::get_if<int>(&answer)) return strdup(std::to_string(*number).c_str());
  const std::string* text = std::get_if<std::string>(&answer);
  return text ? strdup(text->c_str()) : nullptr;
}

// A text answer is read by its leading digits: "12" gives 12 and "abc" gives 0. No answer gives 0
// as well, so the engine cannot tell that from a real zero.
int32_t ask_number(const char* function) {
  const Value answer = notify(function);
  if (const std::string* text = std::get_if<std::string>(&answer)) return std::atoi(text->c_str());
  const int* number = std::get_if<int>(&answer);
  return number ? *number : 0;
}

}  // namespace

// Replaces the handler before it. An empty one puts `notify` back to returning nothing.
void Zandory::Host::set_handler(Handler handler) { current_handler = std::move(handler); }

// The handler gets the name "_loadSceneComplete" and one argument. A null `a` still counts as an
// argument, as an empty value.
void _loadSceneComplete(Text a) { notify(__func__, a); }
void _loadSceneAssetsComplete(Text a) { notify(__func__, a); }
void _orvelShowCurrentSceneSuccess(Text a) { notify(__func__, a); }
// The argument list is empty here. The window's panel reacts to this call by loading "Home".
void _wantToBack() { notify(__func__); }
void _toast(Text a) { notify(__func__, a); }
void _orvelLogError(Text a) { notify(__func__, a); }

char* _getCurrentUserInfoFolder() { return ask_text(__func__); }
char* _getCurrentFeatureSaveBundleFolder() { return ask_text(__func__); }
char* _getRootUrl() { return ask_text(__func__); }
char* _getAppCurrentVersion() { return ask_text(__func__); }
void _orvelFeatureInvariant() { notify(__func__); }
// These can come in long runs, which the window's panel folds into one entry.
void _orvelDownloadProcess(Text a) { notify(__func__, a); }
void _orvelDownloadDataStatus(Text a) { notify(__func__, a); }

char* _orvelGetCharacterJson(Text a) { return ask_text(__func__, a); }
void _setUpComplete(Text a) { notify(__func__, a); }
void _orvelCallbacFeatureIsChanged(Text a, Text b) { notify(__func__, a, b); }
void _orvelCallNativeAddPage() { notify(__func__); }
char* _orvelGetProfileCharacterOffset() { return ask_text(__func__); }
void _orvelFeatureItemLockToNative(Text a, Text b) { notify(__func__, a, b); }
char* _getZudIsInstall() { return ask_text(__func__); }
// The count travels as text: an integer answer of 3 reaches the engine as "3", and no answer as
// null, not "0".
char* _getFriendsCount() { return ask_text(__func__); }
void _orvelDialogCallback(Text a) { notify(__func__, a); }
char* _orvelGetAppIsForeign() { return ask_text(__func__); }

char* _orvelARInitWithFrontCamera() { return ask_text(__func__); }
void _orvelCameraFrontNow(int32_t a) { notify(__func__, a); }
void _orvelTapScreenAction() { notify(__func__); }
int32_t _getMaxCountOfAvatars() { return ask_number(__func__); }
int32_t _getCurrentSelectedAvatarIndex() { return ask_number(__func__); }
// The index reaches the handler as an integer, so an answer set for the text "2" is a different
// value from one for 2.
char* _getAvatarJsonPathWithIndex(int32_t a) { return ask_text(__func__, a); }
// A flag is asked for as a number, so a script's `true`, stored as 1, arrives as 1.
int32_t _bMovePotionNow() { return ask_number(__func__); }
void _orvelTovikaPhotoChangeAvatarSuccessWithIndex(int32_t a) { notify(__func__, a); }
char* _getTovikaPhotoPath() { return ask_text(__func__); }
int32_t _orvelGetPhotoToAvatarFlag() { return ask_number(__func__); }
void _orvelTovikaPhotoDetectFaceCount(int32_t a) { notify(__func__, a); }
// The handler gets an integer followed by a text, in that order.
void _orvelRenderTovikaPhotoResult(int32_t a, Text b) { notify(__func__, a, b); }

char* _getPhotoBoothOtherJson() { return ask_text(__func__); }
void _orvelSenderPhotoBothJsonConfig(Text a) { notify(__func__, a); }
void _orvelCanNotAddSticker() { notify(__func__); }
void _orvelRenderResult(Text a, Text b) { notify(__func__, a, b); }
void _orvelStopPhotoBoothRenderSucces() { notify(__func__); }

char* _orvelGetFriendJsonPath() { return ask_text(__func__); }
char* _orvelGetFriendGreetJson() { return ask_text(__func__); }
void _orvelAssembleCharacterFinish(Text a) { notify(__func__, a); }
void _orvelGreetPlayNext(Text a) { notify(__func__, a); }
void _orvelGreetPlayFinish(Text a) { notify(__func__, a); }
void _orvelExitFriendGreetScene() { notify(__func__); }

void _orvelAvatatPath(Text a) { notify(__func__, a); }
void _orvelScenarioName(Text a) { notify(__func__, a); }
void _hideRecordBtn() { notify(__func__); }
void _showRecordBtn() { notify(__func__); }
void _orvelTakePhotePath(Text a) { notify(__func__, a); }
int32_t _getBWaterMarkTurnOffNow() { return ask_number(__func__); }
void _orvelReloadData(Text a) { notify(__func__, a); }
void _switchFlashLights(Text a) { notify(__func__, a); }

char* _getCurrentInitSenceName() { return ask_text(__func__); }
// Nothing is stored here. `_getCurrentInitSenceName` gives the new name only if the handler starts
// to answer with it; the record video path below works the same way.
void _setCurrentInitSenceName(Text a) { notify(__func__, a); }
char* _getCurrentRecordVideoPath() { return ask_text(__func__); }
void _setCurrentRecordVideoPath(Text a) { notify(__func__, a); }
int32_t _getNetworkStatus() { return ask_number(__func__); }
void _reloadData() { notify(__func__); }
void _orvelShareToMusiclly(Text a) { notify(__func__, a); }
void _orvelShareToInstagram(Text a) { notify(__func__, a); }
void _orvelShareToSnapchat(Text a) { notify(__func__, a); }
void _orvelShareToFacebook(Text a) { notify(__func__, a); }
void _orvelShareToTwitter(Text a) { notify(__func__, a); }
void _orvelShareToMore(Text a) { notify(__func__, a); }
void _orvelSaveToAlbum(Text a) { notify(__func__, a); }
void _detectFacebookInstall(int32_t a) { notify(__func__, a); }
void _detectMusicllyInstall(int32_t a) { notify(__func__, a); }
void _detectInstagramInstall(int32_t a) { notify(__func__, a); }
void _detectSnapchatInstall(int32_t a) { notify(__func__, a); }
// Declared as text, so the handler receives a string even when it holds digits.
void _orvelGifCount(Text a) { notify(__func__, a); }
void _orvelGifMainfest(Text a) { notify(__func__, a); }
char* _getCurrentRenderGifSaveFolder() { return ask_text(__func__); }
char* _getCurrentGifBundlePath() { return ask_text(__func__); }
// The frame rate, width and height are text to the engine; the handler may answer with integers,
// as `ask_text` writes them out.
char* _getCurrentGifFrameRate() { return ask_text(__func__); }
char* _getCurrentGifFrameWidth() { return ask_text(__func__); }
char* _getCurrentGifFrameHeight() { return ask_text(__func__); }
void _margeGifFromNativeReceived(Text a) { notify(__func__, a); }
void _margeDoubleGifFromNativeReceived(Text a) { notify(__func__, a); }
void _margeGifFromNativeError(Text a) { notify(__func__, a); }
char* _getCurrentDoubleLensBundlePath() { return ask_text(__func__); }
char* _getFilmPath() { return ask_text(__func__); }
void _orvelVrFilmRecordDoneCallback(Text a) { notify(__func__, a); }
void _orvelFilmAllCharaterLoadDoneCallback() { notify(__func__); }
void _orvelGreetingRecordAudioFinish(Text a) { notify(__func__, a); }
void _orvelGreetingRecordFinish(Text a) { notify(__func__, a); }
void _orvelGreetingPreRecordAudio() { notify(__func__); }
void _orvelGreetingBackPreRecord() { notify(__func__); }
char* _getMyHomeJsonData() { return ask_text(__func__); }
void _orvelMyHomePhotoSaveDone(Text a) { notify(__func__, a); }
void _orvelSenderMyhomeJsonConfig(Text a) { notify(__func__, a); }
void _orvelAddStickerSuccess(Text a) { notify(__func__, a); }
void _orvelDelStickerName(Text a) { notify(__func__, a); }
void _orvelCanNotAddAinmSticker(Text a) { notify(__func__, a); }
void _orvelMyhomeIsChange(Text a) { notify(__func__, a); }
char* _getCharacterIsChange() { return ask_text(__func__); }
char* _orvelGetDefaultCharacterJson(Text a) { return ask_text(__func__, a); }
void _orvelVuforiaNotSupport() { notify(__func__); }
// An answer of 1 leaves as the text "1", and a missing answer as null, unlike the flags that go
// through `ask_number`.
char* _orvelCheckBOtherHomeNow() { return ask_text(__func__); }
