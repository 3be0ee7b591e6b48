/*
 * Turns the host's configuration into settings of the engine's global services, and writes log
 * lines back to the host. configure sets up the log first, so that later steps can report through
 * it, then the device and its folders, then the optional libraries, servers and camera. The
 * settings database is opened last, in a folder that configure_device has chosen. Values left out
 * fall back to defaults found from the environment and the library's own place.
 */
#include "app/configuration.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "assets/manifest/asset_downloader.h"
#include "assets/zandory_interface.h"
#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/device/audio.h"
#include "platform/device/device.h"
#include "platform/device/device_camera.h"
#include "platform/storage/files.h"
#include "platform/storage/settings.h"
#include "shell/host_function.h"
#include "tracking/face_plugin.h"

namespace Zandory {
namespace {

namespace fs = std::filesystem;

constexpr int largest_screen = 8192;

// The empty part adds a trailing slash, which parent_path then removes, so "/data/x/../y" and
// "/data/y/" both end as "/data/y".
std::string folder_text(const fs::path& folder) { return (fs::absolute(folder) / "").lexically_normal().parent_path(); }

fs::path default_persistent_folder() {
  // A variable that is set but empty counts as unset. The last resort is a relative path, which
  // folder_text resolves against the working directory.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return fs::path(data) / "zandory";
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/zandory";
  return "zandory";
}

fs::path default_packaged_folder() {
  Dl_info library{};
  dladdr(reinterpret_cast<void*>(&zandory_start), &library);
  // Two steps up from the library's file: for "/opt/z/lib/libz.so" the prefix is "/opt/z". The
  // installed folder below it is preferred if it exists.
  const fs::path prefix = fs::weakly_canonical(library.dli_fname).parent_path().parent_path();
  const fs::path installed = prefix / "share/zandory/packaged";
  return is_folder(installed) ? installed : prefix / "content/packaged";
}

int screen_side(int asked, int otherwise) {
  // Zero asks for the default, 1 to 8192 is taken as given, and -1 or 8193 throws.
  if (asked < 0 || asked > largest_screen) throw std::invalid_argument(fmt::format("no screen is {} pixels", asked));
  return asked == 0 ? otherwise : asked;
}

void configure_device(const ZandoryConfig& config) {
  Device& own = device();
  own.screen = {screen_side(config.screen_width, own.screen.width),
                screen_side(config.screen_height, own.screen.height)};
  own.model = config.device_model ? config.device_model : machine_model();
  own.folders.persistent =
      folder_text(config.persistent_folder ? config.persistent_folder : default_persistent_folder());
  own.folders.packaged = folder_text(config.packaged_folder ? config.packaged_folder : default_packaged_folder());
  // This relies on folder_text leaving no trailing slash; with one, parent_path would strip the
  // slash and stay in the same folder.
  own.folders.application = fs::path(own.folders.packaged).parent_path();
}

}  // namespace

void configure(const ZandoryConfig& config) {
  EngineLog& log = global<EngineLog>();
  log.verbose = config.verbose != 0;
  // The configuration is captured by value, since the log keeps the sink after this call. That
  // copies only pointers: what `user` points to must stay valid for as long as lines are logged.
  log.sink = [config](Severity severity, std::string_view line) {
    tell_host(config, static_cast<ZandorySeverity>(severity), line);
  };
  if (config.sleep) {
    engine_clock().sleeper = [config](auto duration) { config.sleep(config.user, duration.count()); };
  }
  configure_device(config);
  if (config.microphone) audio_devices().microphone_file = config.microphone;
  if (config.host_library) global<HostLibrary>().library = NativeLibrary(config.host_library);
  if (config.asset_server) CommonUtils::AssetManagement::AssetDownloader::ONLINE_CDN_SERVER() = config.asset_server;
  const auto text = [](const char* setting) { return setting ? setting : ""; };
  ZandoryInterface::configure(text(config.app_key), text(config.root_server), text(config.default_server));
  if (config.tracker_library) global<FacePlugin::Library>().library = NativeLibrary(config.tracker_library);
  if (config.camera) camera_service().source = config.camera;
  // The flag is a refusal, so a zeroed configuration permits the camera.
  camera_service().permitted = config.camera_refused == 0;
  settings().open(device().folders.persistent + "/settings.db");
}

void tell_host(const ZandoryConfig& config, ZandorySeverity severity, std::string_view line) {
  // Lines quote what came from outside, which may hold anything.
  std::string clean(line);
  // Judged on the whole line before any byte changes: valid text keeps its multi-byte characters,
  // while in a malformed line every byte above 127 becomes a question mark.
  const bool well_formed = is_utf8(line);
  for (char& c : clean) {
    // Line breaks would split one message into several, and a null would cut it short at c_str().
    if (c == '\n' || c == '\r' || c == '\0') c = ' ';
    if (!well_formed && (c & 0x80)) c = '?';
  }
  if (config.log) {
    config.log(config.user, severity, clean.c_str());
  } else {
    std::fprintf(stderr, "zandory: %s\n", clean.c_str());
  }
}

}  // namespace Zandory
