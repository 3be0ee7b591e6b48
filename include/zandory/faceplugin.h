/* The face tracker plug-in, "libfaceplugin.so", as the engine calls it.
 *
 * The engine opens the library by name when a camera scene first needs it and looks each function up on its first
 * call, so any library that offers them can stand in. All calls come from the thread that owns the GL context.
 *
 *   trk_Setup(model, size);                          once in a process
 *   trk_SetRuningMode(TRK_MODE_TRACK_FACE);
 *   ...
 *   SetImage(pixels, 0, 0, width, height);           for each camera frame: its tracking begins
 *   trk_GetRenderEventFunc()(TRK_EVENT_FRAME);       at the end of each drawn frame: ends it
 *   for (face = 0; face < trk_IsTracking(); ++face)
 *     trk_GetFaceInfo(face, position, 3, "translation");
 *
 * Unless it says otherwise, a function that returns an int gives 1 for success, and 0 for a failure that
 * trk_GetSystemError explains. Flags are 0 or 1. No pointer is kept after a call has returned. */
#ifndef ZANDORY_FACEPLUGIN_H
#define ZANDORY_FACEPLUGIN_H

#ifdef __cplusplus
extern "C" {
#endif

#define TRK_API __attribute__((visibility("default")))

/* ---- Set-up ---- */

/* Loads the packaged "tracker/v3.bytes": here a dlib shape predictor for 68 landmarks. Takes most of a second. */
TRK_API int trk_Setup(const void* model, int size);
/* Whether trk_Setup has succeeded in this process. */
TRK_API int trk_IsSetUp(void);
TRK_API int trk_GetInited(void);

/* Further models. The reference tracker has no use for them and answers TRK_ERROR_UNSUPPORTED. */
TRK_API int trk_LoadTongueModel(const void* model, int size);
TRK_API int trk_LoadExtendedARData(const void* data, int size);
TRK_API int trk_LoadAnimModel(const void* model, int size);

/* The GL context is gone or going: forget every texture made in it. */
TRK_API void trk_OnDeviceLost(void);

TRK_API const char* trk_GetVersion(void);

/* What the tracker can do, as the bits of word 0. Further words are 0. */
enum TrkModule { TRK_MODULE_POSE = 1, TRK_MODULE_EXPRESSION = 2, TRK_MODULE_TONGUE = 4, TRK_MODULE_ITEMS = 8 };
TRK_API int trk_GetModuleCode(int index);

/* ---- Errors and log ---- */

enum TrkError {
  TRK_OK,
  TRK_ERROR_ARGUMENT,
  TRK_ERROR_MODEL,
  TRK_ERROR_PACKAGE,
  TRK_ERROR_UNSUPPORTED,
  TRK_ERROR_INTERNAL
};
/* The latest error since it was last asked for. */
TRK_API int trk_GetSystemError(void);
TRK_API const char* trk_GetSystemErrorString(int error);

/* Writes errors, and changes in the number of faces, to standard error. A callback gets them either way. */
TRK_API void trk_EnableLog(int enable);
typedef void (*TrkDebugCallback)(const char* message);
TRK_API void RegisterDebugCallback(TrkDebugCallback callback);

/* ---- Settings ---- */

/* Faces are tracked in every mode but the first, which is the initial one. */
enum TrkMode { TRK_MODE_NONE, TRK_MODE_RENDER_ITEMS, TRK_MODE_BEAUTIFICATION, TRK_MODE_MASKED, TRK_MODE_TRACK_FACE };
TRK_API int trk_SetRuningMode(int mode);
/* 1 at first. */
TRK_API int trk_SetMaxFaces(int count);
/* The focal length is taken to be `scale` (0.5 to 20; 2 at first) times half the frame's longer side. */
TRK_API int trk_SetFocalLengthScale(float scale);
/* "min_face_size", a share of the frame's shorter side (0.125), or "threshold", the score a new face needs (0.55). */
TRK_API int trk_SetFaceDetParam(const char* name, float value);
/* The rotation mode to try first; the others are tried too. Both functions do the same. */
TRK_API void trk_SetDefaultRotationMode(int mode);
TRK_API void trk_SetDefaultOrientation(int quarter_turns);
/* Whether frames come straight from a phone's sensor, and so most likely lie on their side. */
TRK_API void SetUseNativeCamera(int native);
/* Whether expressions are measured against each person's own face at rest (at first), or against the average one. */
TRK_API void trk_SetExpressionCalibration(int enable);
/* From 0, fast, to 1, steady (at first). */
TRK_API void trk_SetQualityTradeoff(float quality);
/* The reference tracker works on a thread of its own, from each frame until the render event that follows it, and
 * does not track the tongue: it takes only 0 for these. */
TRK_API int trk_SetASYNCTrackFace(int enable);
TRK_API int trk_SetTongueTracking(int enable);

/* ---- Frames ----
 * A frame is 16 to 8192 pixels a side, not mirrored, with its bottom row first. It may lie any way up. `flags` is 0.
 * Each frame is tracked, in turn, with the settings that stand when it is handed over. */

/* Four bytes a pixel. */
TRK_API int SetImage(const void* pixels, int flags, int is_bgra, int width, int height);
TRK_API int SetNV21Input(const void* nv21, int flags, int width, int height);
/* A GL_TEXTURE_2D of the current context. */
TRK_API int SetImageTexId(int texture, int flags, int width, int height);
/* The same frame in both forms. */
TRK_API int SetDualInput(const void* nv21, int texture, int flags, int width, int height);
/* Drops the waiting frame and the faces. */
TRK_API void ClearImages(void);
/* The same, when the next frame will come from the device's other camera. */
TRK_API void trk_OnCameraChange(void);

/* The event creates the item of a waiting package, waits for the tracking of the frames handed over, makes its results
 * those that the functions below give, and draws the output. */
enum { TRK_EVENT_FRAME = 1 };
typedef void (*TrkRenderEvent)(int event);
TRK_API TrkRenderEvent trk_GetRenderEventFunc(void);
/* While paused, the event leaves frames, results and output alone. */
TRK_API void SetPauseRender(int pause);

/* The GL texture that shows the last tracked frame with its landmarks. It is drawn only once it has been asked for,
 * so the first answer is 0. */
TRK_API int trk_GetOutputTextureId(void);
TRK_API void SetFlipTexMarkX(int flip);
TRK_API void SetFlipTexMarkY(int flip);

/* ---- Results ---- */

/* The number of faces. They keep the order in which they were found; when one leaves, those after it move up. */
TRK_API int trk_IsTracking(void);
/* A number above 0 that stays with a face for as long as it is tracked; 0 for a slot without one. */
TRK_API int trk_GetFaceIdentifier(int face);

/* Writes `count` floats: those of the named result, then zeros.
 *
 *   "rotation_mode"           1  the quarter turns, anticlockwise, by which faces lie in the frame: 0 upright, 1 with
 *                                the top of the head towards column 0, 2 upside down, 3 towards the last column
 *   "translation"             3  the top of the neck, 60 below and 83 behind the eyes, as seen from the camera with
 *                                the frame turned upright: x right, y up, z ahead. The unit is the millimetre of a
 *                                head whose eyes are 68 apart.
 *   "rotation"                4  x, y, z, w in the same axes; none for a head that faces along -z
 *   "expression"             46  see TRK_EXPRESSIONS
 *   "expression_with_tongue" 56
 *   "pupil_pos"               4  -1 to 1 towards the face's own left, -1 to 1 upwards, 0, 0
 *   "focal_length"            1  in pixels
 *   "face_rect"               4  least column, least row, greatest column, greatest row of the frame as it was given
 *   "landmarks"             136  the column and row of each of the 68 landmarks */
TRK_API int trk_GetFaceInfo(int face, float* values, int count, const char* name);

/* The 56 expression coefficients, in the order of the "expression_with_tongue" result; "expression" holds the first
 * 46. Each runs from 0 to 1. Left and right are the face's own. A blend shape that shows a coefficient bears its name.
 * The eight `look` entries are the engine's: it fills them from "pupil_pos". */
/* clang-format off */
#define TRK_EXPRESSIONS(X)                                                        \
  /*  0 */ X(blink_l)         X(blink_r)        X(squint_l)       X(squint_r)       \
  /*  4 */ X(look_down_l)     X(look_down_r)    X(look_left_l)    X(look_left_r)    \
  /*  8 */ X(wide_l)          X(wide_r)         X(look_right_l)   X(look_right_r)   \
  /* 12 */ X(look_up_l)       X(look_up_r)      X(brow_down_l)    X(brow_down_r)    \
  /* 16 */ X(brow_inner_up)   X(brow_up_l)      X(brow_up_r)      X(jaw_forward)    \
  /* 20 */ X(jaw_left)        X(jaw_open)       X(jaw_right)      X(mouth_left)     \
  /* 24 */ X(mouth_right)     X(frown_l)        X(frown_r)        X(smile_l)        \
  /* 28 */ X(smile_r)         X(dimple_l)       X(dimple_r)       X(stretch_l)      \
  /* 32 */ X(stretch_r)       X(upper_lip_in)   X(lower_lip_in)   X(upper_lip_up)   \
  /* 36 */ X(lower_lip_down)  X(upper_lip_out)  X(lower_lip_out)  X(funnel)         \
  /* 40 */ X(pucker)          X(chin_up)        X(sneer)          X(puff)           \
  /* 44 */ X(cheek_up_l)      X(cheek_up_r)     X(tongue_out)     X(tongue_left)    \
  /* 48 */ X(tongue_curl)     X(tongue_right)   X(tongue_up_left) X(tongue_up)      \
  /* 52 */ X(tongue_up_right) X(tongue_down_left) X(tongue_down)  X(tongue_down_right)

#define TRK_EXPRESSION_ENTRY(name) TRK_##name,
enum TrkExpression { TRK_EXPRESSIONS(TRK_EXPRESSION_ENTRY) TRK_EXPRESSION_COUNT };
#undef TRK_EXPRESSION_ENTRY
/* clang-format on */

/* ---- Items ----
 * The reference tracker keeps items and their parameters, but does not draw them. Its package is a text: the line
 * TRK_ITEM_HEADER, then one line `name=value` for each parameter, which is a number if it reads as one. */
#define TRK_ITEM_HEADER "tracker item 1"

/* The next render event makes an item of the last package given, if it was not refused. */
TRK_API void trk_setItemDataFromPackage(const void* package, int size);
/* That item's id, above 0; 0 until it has been made, and for a bad package. */
TRK_API int trk_getItemIdxFromPackage(void);
/* The nonzero `ids` become the active items. `masks` is null. */
TRK_API int trk_setItemIds(const int* ids, int count, const int* masks);
TRK_API void trk_DestroyItem(int item);
TRK_API void trk_DestroyAllItems(void);

TRK_API int trk_ItemSetParamd(int item, const char* name, double value);
TRK_API int trk_ItemSetParamdv(int item, const char* name, const double* values, int count);
TRK_API int trk_ItemSetParams(int item, const char* name, const char* text);
/* 0 if there is no such item or number. Every item has "slot": its place among the active ids, or -1. */
TRK_API double trk_ItemGetParamd(int item, const char* name);
/* Fills `buffer` with as much of the text as fits, then with NULs. */
TRK_API int trk_ItemGetParams(int item, const char* name, char* buffer, int size);
/* `pixels` are RGBA. */
TRK_API int trk_CreateTexForItem(int item, const char* name, const void* pixels, int width, int height);
TRK_API int trk_DeleteTexForItem(int item, const char* name);

#ifdef __cplusplus
}
#endif

#endif
