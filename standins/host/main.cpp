/*
 * Turns the command line into options, checks them, and runs the engine in one of three ways:
 * through a script, in a live window, or as a tour that writes pictures. All checks, reading the
 * script included, come before any window, context or phone exists. Errors travel as exceptions to
 * the end of main, which prints one line and chooses the exit status.
 */
#include <CLI/CLI.hpp>
#include <cstdio>
#include <fstream>
#include <iostream>

#include "controls/controls.h"
#include "inputs.h"
#include "phone/content.h"
#include "phone/script.h"
#include "window/window.h"

using namespace Zandory::Host;

namespace {

// The values are the process's exit statuses: 0, 1 and 2.
enum ExitStatus { finished, failed, bad_usage };

Script read_script(const std::string& file) {
  // On Linux a folder can be opened as a stream and fails only when it is read, so it needs a
  // check of its own.
  if (std::filesystem::is_directory(file)) throw BadScript(file + " is a folder, not a script");
  std::ifstream lines(file);
  if (!lines) throw BadScript("cannot read " + file);
  return Script(lines);
}

bool has_display() {
  return std::ranges::any_of(std::array{"DISPLAY", "WAYLAND_DISPLAY"}, [](const char* variable) {
    const char* value = std::getenv(variable);
    // A variable that is set but empty counts as no display.
    return value && *value;
  });
}

// The window or the context is declared before the phone, so it is there when the phone is built
// and is destroyed after it.
ExitStatus run(Options options, bool headless, const std::optional<Script>& script) {
  std::optional<Window> window;
  std::optional<HeadlessContext> context;
  // Without a display the run goes headless even when the flag is absent.
  if (headless || !has_display()) {
    context.emplace();
  } else {
    window.emplace(options.width, options.height);
  }

  // Real sleeping is for a live window alone; scripted and headless runs do not wait on the clock.
  options.really_sleep = window && !script;
  Phone phone(std::move(options));
  // Set before start(), so that calls made during the start are printed too. endl flushes each
  // line, so a reader on a pipe sees it at once.
  if (script) phone.bridge.on_call = [](const Call& call) { std::cout << json_line(call) << std::endl; };
  phone.start();

  if (script) {
    if (window) phone.after_frame = [&](const std::vector<Call>&) { window->mirror(phone); };
    script->run(phone);
  } else if (window) {
    window->run(phone);
  } else if (!take_tour(phone, "out")) {
    return failed;
  }
  return finished;
}

void read_screen_size(const std::string& text, Options& options) {
  char rest = 0;
  // The last %c catches trailing text: "720x1280" reads two values and passes, "720x1280p" reads
  // three and "720" one, and both are refused. Five digits at most keep the numbers within an int.
  const bool read = std::sscanf(text.c_str(), "%5dx%5d%c", &options.width, &options.height, &rest) == 2;
  if (!read || std::min(options.width, options.height) < 1 || std::max(options.width, options.height) > 8192) {
    throw CLI::ValidationError("--screen", "expected a size such as 720x1280");
  }
}

}  // namespace

int main(int argc, char** argv) {
  Options options{.data = content_folder().parent_path() / "data"};
  bool headless = false;
  std::string script;

  CLI::App app("The reference host of the Zandory avatar engine.");
  app.add_flag("--headless", headless, "Open no window; without a script, write a picture of each scene to out/");
  app.add_option("--script", script, "Run these lines on exact frames and print the engine's calls");
  app.add_option("--data", options.data, "The folder for all that the run writes");
  app.add_option_function<std::string>(
      "--screen", [&](const std::string& text) { read_screen_size(text, options); }, "WxH, in pixels");
  app.add_option("--camera", options.camera, "A picture, a video or a capture device");
  app.add_option("--microphone", options.microphone, "A WAV file to use as the microphone");
  app.add_option("--server", options.server, "The content server's URL");
  app.add_flag("--verbose", options.verbose, "Show the engine's whole log");

  try {
    app.parse(argc, argv);
    for (const auto& [option, path] : {std::pair{"--camera", options.camera}, {"--microphone", options.microphone}}) {
      // Comes before the decoding checks, so a mistyped path is reported as missing and not as
      // undecodable.
      if (!path.empty() && !std::filesystem::exists(path)) throw CLI::ValidationError(option, "there is no " + path);
    }
    if (const auto reason = options.camera.empty() ? std::nullopt : unusable_camera(options.camera)) {
      throw CLI::ValidationError("--camera", *reason);
    }
    if (const auto reason = options.microphone.empty() ? std::nullopt : unusable_microphone(options.microphone)) {
      throw CLI::ValidationError("--microphone", *reason);
    }
    options.data = std::filesystem::absolute(options.data);
    // The script is read while the arguments are evaluated, so a bad one ends the program before
    // run() begins.
    return run(options, headless, script.empty() ? std::nullopt : std::optional(read_script(script)));
  } catch (const CLI::ParseError& error) {
    // CLI11 reports a request for help as an exception too, with exit code 0; app.exit() then
    // prints the help text.
    if (error.get_exit_code() == 0) return app.exit(error) == 0 ? finished : bad_usage;
    std::cerr << "zandory-host: " << error.what() << " (--help gives the usage)\n";
    return bad_usage;
  } catch (const std::exception& error) {
    std::cerr << "zandory-host: " << error.what() << '\n';
    // A bad script is a mistake in usage, like a bad option; every other exception is a failed
    // run.
    return dynamic_cast<const BadScript*>(&error) ? bad_usage : failed;
  }
}
