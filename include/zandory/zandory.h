/* The Zandory avatar engine.
 *
 * A host owns the window and an OpenGL ES 3.0 context, and defines the functions of host_plugin.h that its scenes
 * need. Then:
 *
 *     ZandoryConfig config = {0};
 *     config.persistent_folder = "/where/the/engine/may/write";
 *     zandory_start(&config);
 *     zandory_frame(1.0 / 60);                               the scene "Home" loads
 *     zandory_send("Home", "LoadScene", "Avatar Setup");
 *     while (running) zandory_frame(seconds_since_the_last_frame);
 *     zandory_stop();
 *
 * There is one engine in a process. Make every call from one thread, with the context current; a host without a
 * context gets everything but pictures. Texts are UTF-8 and are copied. Nothing here fails the host: what goes wrong
 * is a line to the log callback, and the engine goes on.
 *
 * The engine calls the host's functions from inside these. A message or device state sent from inside one of them
 * waits for the next frame; zandory_frame and zandory_stop are refused there. */
#ifndef ZANDORY_H
#define ZANDORY_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif
#pragma GCC visibility push(default)

/* A fault is something the integrator must hear of, such as an undeliverable message or a file that cannot be used.
 * Once the engine has started, the other three are passed on only with `verbose`. */
typedef enum ZandorySeverity { ZANDORY_INFO, ZANDORY_WARNING, ZANDORY_ERROR, ZANDORY_FAULT } ZandorySeverity;

/* Zero or NULL always means the default. */
typedef struct ZandoryConfig {
  /* In pixels; 720 by 1280. */
  int32_t screen_width;
  int32_t screen_height;

  /* Where the engine keeps its own files; "zandory" in the user's data folder. */
  const char* persistent_folder;
  /* The read-only data shipped with the engine; found beside the library. */
  const char* packaged_folder;
  /* The library with the host's functions; "libZandoryOrvelPlugin.so". "" is the program itself, which must then
   * export them: link it with -rdynamic, as the CMake package's target Zandory::zandory does for a program. */
  const char* host_library;
  /* The face tracker; "libfaceplugin.so". */
  const char* tracker_library;
  /* What both cameras see: an upright picture, a video or a capture device; no camera. */
  const char* camera;
  /* Nonzero when the user has refused the use of the camera. */
  int32_t camera_refused;
  /* The device's model name; asked of the system. */
  const char* device_model;
  /* The address of the server that holds "zandory/1.0/Android/Version.json" and so names the asset manifest; none. */
  const char* asset_server;
  /* The content server's address until the host's _getRootUrl has been asked, in the first frame; none. */
  const char* default_server;
  /* The content server's main address and its key for this app. No request uses either yet; none. */
  const char* root_server;
  const char* app_key;
  /* A WAV file that is heard, looped, in place of the microphone; the system's capture device. */
  const char* microphone;

  /* Passed to the two callbacks. */
  void* user;
  /* Receives one line at a time; standard error. */
  void (*log)(void* user, ZandorySeverity severity, const char* line);
  /* Called when the engine would block the thread; a real sleep. */
  void (*sleep)(void* user, int32_t milliseconds);
  /* Nonzero passes every log line on. */
  int32_t verbose;
} ZandoryConfig;

/* Starts the engine in its loading scene. Returns 1, or 0 when it is running already or the screen size is not within
 * 1 to 8192. `config` may be NULL. */
int32_t zandory_start(const ZandoryConfig* config);

/* What the engine would like from the host. */
typedef struct ZandoryWishes {
  /* Frames a second; 0 for no wish. */
  int32_t frame_rate;
  /* Nonzero when the user asked to quit. */
  int32_t quit;
} ZandoryWishes;

/* Runs one frame, `seconds` after the last, and draws it at the bottom left of the framebuffer that is bound, which
 * must not be multisampled. That binding is kept; other GL state is not. The engine knows no time but this. */
ZandoryWishes zandory_frame(double seconds);

/* Invokes an operation on the scene object of that name. `text` may be NULL for an operation that takes none. */
void zandory_send(const char* object, const char* operation, const char* text);

/* Says that a finger is down at, has moved to, or (`down` 0) was lifted at a place, in pixels from the bottom left.
 * A mouse is a finger. */
void zandory_touch(int32_t finger, int32_t down, float x, float y);

/* A key by its ASCII code; 27 is Escape. */
void zandory_key(int32_t key, int32_t down);

typedef enum ZandoryNetwork { ZANDORY_NO_NETWORK, ZANDORY_LOCAL_NETWORK, ZANDORY_MOBILE_NETWORK } ZandoryNetwork;

typedef enum ZandoryDeviceState {
  ZANDORY_NETWORK,   /* a ZandoryNetwork; local at the start */
  ZANDORY_FOCUS,     /* 1 when the app gains focus, 0 when it loses it */
  ZANDORY_PAUSED,    /* 1 when the app goes to the background, 0 when it returns */
  ZANDORY_LOW_MEMORY /* the system's warning; the value is not read */
} ZandoryDeviceState;

/* Tells the engine of a change in the device's state. */
void zandory_device_state(ZandoryDeviceState state, int32_t value);

/* Saves the settings and frees everything. The engine may then be started again. */
void zandory_stop(void);

#pragma GCC visibility pop
#ifdef __cplusplus
}
#endif

#endif
