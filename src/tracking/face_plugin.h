/*
 * Gives each listed tracker function a callable constant of the same name, which looks the
 * function up in the shared library when it is called. The signatures come from the tracker's own
 * header, so a call with unsuitable arguments fails to compile, while a function that the library
 * lacks shows up at run time, at its first call.
 */
#pragma once

#include <zandory/faceplugin.h>

#include "platform/core/global.h"
#include "platform/core/native_library.h"

/// The only way to the face tracker: `FacePlugin::trk_IsTracking()`. faceplugin.h says what each function means.
/// Calling one that the library lacks, or any when there is no library, throws `NotSupported`.
namespace Zandory::FacePlugin {

struct Library {
  NativeLibrary library{"libfaceplugin.so"};
};

// Left undefined, so that a binding compiles just for a function type, which the specialisation
// below takes apart.
template <class Signature>
struct Entry;

template <class Result, class... Args>
struct Entry<Result(Args...)> {
  Result operator()(Args... args) const { return global<Library>().library.find<Result(Args...)>(name)(args...); }

  const char* name;
};

// `decltype` reads the declaration without using the function, so these bindings do not make the
// program link against the library. `#name` turns the same word into the lookup string:
// `trk_Setup` is searched for as "trk_Setup".
#define ZANDORY_BIND(name) \
  inline constexpr Entry<decltype(::name)> name { #name }

// A new entry needs a global declaration in faceplugin.h, under exactly the name that the library
// exports.
ZANDORY_BIND(trk_Setup);
ZANDORY_BIND(trk_IsSetUp);
ZANDORY_BIND(trk_GetInited);
ZANDORY_BIND(trk_LoadTongueModel);
ZANDORY_BIND(trk_LoadExtendedARData);
ZANDORY_BIND(trk_LoadAnimModel);
ZANDORY_BIND(trk_OnDeviceLost);
ZANDORY_BIND(trk_GetVersion);
ZANDORY_BIND(trk_GetModuleCode);
ZANDORY_BIND(trk_GetSystemError);
ZANDORY_BIND(trk_GetSystemErrorString);
ZANDORY_BIND(trk_EnableLog);
ZANDORY_BIND(RegisterDebugCallback);
ZANDORY_BIND(trk_SetRuningMode);
ZANDORY_BIND(trk_SetMaxFaces);
ZANDORY_BIND(trk_SetFocalLengthScale);
ZANDORY_BIND(trk_SetFaceDetParam);
ZANDORY_BIND(trk_SetDefaultRotationMode);
ZANDORY_BIND(trk_SetDefaultOrientation);
ZANDORY_BIND(SetUseNativeCamera);
ZANDORY_BIND(trk_SetExpressionCalibration);
ZANDORY_BIND(trk_SetQualityTradeoff);
ZANDORY_BIND(trk_SetASYNCTrackFace);
ZANDORY_BIND(trk_SetTongueTracking);
ZANDORY_BIND(SetImage);
ZANDORY_BIND(SetNV21Input);
ZANDORY_BIND(SetImageTexId);
ZANDORY_BIND(SetDualInput);
ZANDORY_BIND(ClearImages);
ZANDORY_BIND(trk_OnCameraChange);
ZANDORY_BIND(trk_GetRenderEventFunc);
ZANDORY_BIND(SetPauseRender);
ZANDORY_BIND(trk_GetOutputTextureId);
ZANDORY_BIND(SetFlipTexMarkX);
ZANDORY_BIND(SetFlipTexMarkY);
ZANDORY_BIND(trk_IsTracking);
ZANDORY_BIND(trk_GetFaceIdentifier);
ZANDORY_BIND(trk_GetFaceInfo);
ZANDORY_BIND(trk_setItemDataFromPackage);
ZANDORY_BIND(trk_getItemIdxFromPackage);
ZANDORY_BIND(trk_setItemIds);
ZANDORY_BIND(trk_DestroyItem);
ZANDORY_BIND(trk_DestroyAllItems);
ZANDORY_BIND(trk_ItemSetParamd);
ZANDORY_BIND(trk_ItemSetParamdv);
ZANDORY_BIND(trk_ItemSetParams);
ZANDORY_BIND(trk_ItemGetParamd);
ZANDORY_BIND(trk_ItemGetParams);
ZANDORY_BIND(trk_CreateTexForItem);
ZANDORY_BIND(trk_DeleteTexForItem);

#undef ZANDORY_BIND

/// For `RegisterDebugCallback`: passes the tracker's lines on to the engine's log.
void DebugMethod(const char* message);

}  // namespace Zandory::FacePlugin
