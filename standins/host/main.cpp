#include <CLI/CLI.hpp>
#include <cstdio>
#include <fstream>
#include <iostream>

#include "phone/content.h"
#include "phone/script.h"

using namespace Zandory::Host;

namespace {

enum ExitStatus { finished, failed, bad_usage };

void run_script(const Options& options, const std::string& file) {
  std::ifstream lines(file);
  if (!lines) throw BadScript("cannot read " + file);
  const Script script(lines);

  const HeadlessContext context;
  Phone phone(options);
  phone.bridge.on_call = [](const Call& call) { std::cout << json_line(call) << std::endl; };
  phone.start();
  script.run(phone);
}

void read_screen_size(const std::string& text, Options& options) {
  char rest = 0;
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
  app.add_flag("--headless", headless, "Open no window");
  app.add_option("--script", script, "Run these lines on exact frames and print the engine's calls");
  app.add_option("--data", options.data, "The folder for all that the run writes");
  app.add_option_function<std::string>(
      "--screen", [&](const std::string& text) { read_screen_size(text, options); }, "WxH, in pixels");
  app.add_option("--camera", options.camera, "A picture, a video or a capture device");
  app.add_option("--microphone", options.microphone, "A sound file to use as the microphone");
  app.add_option("--server", options.server, "The content server's URL");
  app.add_flag("--verbose", options.verbose, "Show the engine's whole log");

  try {
    app.parse(argc, argv);
    options.data = std::filesystem::absolute(options.data);
    run_script(options, script);
    return finished;
  } catch (const CLI::ParseError& error) {
    return app.exit(error) == 0 ? finished : bad_usage;
  } catch (const std::exception& error) {
    std::cerr << "zandory-host: " << error.what() << '\n';
    return dynamic_cast<const BadScript*>(&error) ? bad_usage : failed;
  }
}
