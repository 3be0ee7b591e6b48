#include "phone/content.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

namespace Zandory::Host {

namespace fs = std::filesystem;

fs::path content_folder() { return fs::canonical("/proc/self/exe").parent_path().parent_path() / "content"; }

std::vector<fs::path> content_in(const fs::path& folder) {
  std::error_code missing;
  std::vector<fs::path> entries(fs::directory_iterator(content_folder() / folder, missing), {});
  std::ranges::sort(entries);
  return entries;
}

bool is_male(const fs::path& avatar) {
  const auto description = nlohmann::json::parse(std::ifstream(avatar), nullptr, false);
  return description.is_object() && description.value("gender", 0) == 1;
}

void install_built_in_items(const fs::path& bundle_folder) {
  fs::create_directories(bundle_folder);
  const fs::path items = content_folder() / "items";
  std::ifstream index(items / "index.json");
  if (!index) return;
  for (const nlohmann::json& item : nlohmann::json::parse(index)) {
    if (!item.value("built_in", false)) continue;
    const std::string name = item.at("name");
    fs::copy(items / name, bundle_folder / name, fs::copy_options::recursive | fs::copy_options::update_existing);
  }
}

std::unique_ptr<Server::ContentServer> serve_catalogue(const fs::path& port_file) {
  const fs::path root = content_folder() / "catalogue";
  int port = 0;
  std::ifstream(port_file) >> port;
  try {
    auto server = std::make_unique<Server::ContentServer>(root, port);
    if (port == 0) std::ofstream(port_file) << server->port() << '\n';
    return server;
  } catch (const std::runtime_error&) {
    return std::make_unique<Server::ContentServer>(root);
  }
}

}  // namespace Zandory::Host
