/*
 * Serves a catalogue folder on a local port until SIGINT or SIGTERM arrives. The arguments and the
 * folder are checked first, with status 2 for a mistake there, and the server runs from its
 * construction until main returns.
 */
#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>

#include "serve/content_server.h"

int main(int argc, char** argv) try {
  namespace fs = std::filesystem;
  int port = 0;
  // For a program at /x/bin/zandory-server this gives /x/content/catalogue.
  fs::path root = fs::canonical("/proc/self/exe").parent_path().parent_path() / "content/catalogue";

  CLI::App app("The content server of the Zandory avatar engine. It prints its URL and runs until it is interrupted.");
  app.add_option("--port", port, "The port on 127.0.0.1; 0 takes any")->required()->check(CLI::Range(0, 65535));
  app.add_option("--root", root, "The catalogue's folder");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    if (error.get_exit_code() == 0) return app.exit(error);
    std::cerr << "zandory-server: " << error.what() << " (--help gives the usage)\n";
    return 2;
  }
  // Also accepts the content's folder, the one that holds the catalogue.
  if (!fs::exists(root / "catalogue.json") && fs::exists(root / "catalogue")) root /= "catalogue";
  if (!fs::exists(root / "catalogue.json")) {
    std::cerr << "zandory-server: " << root.string() << " holds no catalogue.json\n";
    return 2;
  }

  // Blocked before there are threads, so that only the wait below receives them.
  sigset_t endings;
  sigemptyset(&endings);
  sigaddset(&endings, SIGINT);
  sigaddset(&endings, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &endings, nullptr);

  const Zandory::Server::ContentServer server(root, port);
  // endl flushes, so that a program reading through a pipe gets the URL at once.
  std::cout << server.url() << std::endl;
  int ending = 0;
  // sigwait returns 0 once a signal has come, which becomes the exit status.
  return sigwait(&endings, &ending);
} catch (const std::exception& error) {
  std::cerr << "zandory-server: " << error.what() << '\n';
  return 1;
}
