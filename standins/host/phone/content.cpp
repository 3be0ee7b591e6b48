/*
 * Finds the generated content and prepares what the phone needs from it: sorted listings,
 * installed items, a made-up profile and a server for the catalogue. Every path starts from the
 * content folder, which is found from the running program and not from the working directory.
 */
#include "phone/content.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "serve/catalogue.h"

namespace Zandory::Host {

namespace fs = std::filesystem;

// Two steps up from the program: /a/bin/host gives /a/content. The link in /proc exists on Linux.
fs::path content_folder() { return fs::canonical("/proc/self/exe").parent_path().parent_path() / "content"; }

std::vector<fs::path> content_in(const fs::path& folder) {
  std::error_code missing;
  // With the error code a missing folder gives an empty list instead of an exception.
  std::vector<fs::path> entries(fs::directory_iterator(content_folder() / folder, missing), {});
  std::ranges::sort(entries);
  return entries;
}

bool is_male(const fs::path& avatar) {
  // Parsing without exceptions gives a discarded value for bad input, which is no object, so the
  // result is false.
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
    // Files already there are replaced only when the content's copy is newer, so repeated starts
    // copy little.
    fs::copy(items / name, bundle_folder / name, fs::copy_options::recursive | fs::copy_options::update_existing);
  }
}

void write_other_users_profile(const fs::path& file, const std::string& server_url, int user) {
  const std::string sex = user % 2 == 1 ? "male" : "female";
  const Server::Catalogue catalogue(content_folder() / "catalogue", sex, server_url);
  // Users 1 and 2 both take entry 1, and users 3 and 4 entry 2. Odd and even users differ in sex,
  // so each sex steps through its own list one by one and wraps round at the end.
  const auto pick = [user](const Server::Json& list) { return list.at((user + 1) / 2 % list.size()); };
  const auto color_text = [](const Server::Json& color) {
    std::string text = "RGBA(";
    // Channels go from 0-255 to 0-1 with six decimals: 255, 51, 0 becomes
    // "RGBA(1.000000,0.200000,0.000000,1)".
    for (const char* channel : {"r", "g", "b"}) text += std::to_string(color.at(channel).get<int>() / 255.0) + ",";
    return text + "1)";
  };

  Server::Json profile;
  for (const std::string type : {"head", "haircut", "eyebrow", "eyeball", "mouth", "eyeshape", "suit"}) {
    Server::Json page = catalogue.page(type);
    // Entries without a download have nothing to wear, so they go before the pick and do not count
    // in its index.
    std::erase_if(page["info"].get_ref<Server::Json::array_t&>(),
                  [](const auto& entry) { return entry["download_url_all"] == ""; });
    const Server::Json item = pick(page["info"]);
    profile[sex + type] = item.value("download_url_all", "") + "," + item.value("res_name", "");
    if (!page["color"].empty()) profile[sex + type + "color"] = color_text(pick(page["color"]));
  }
  const Server::Json skins = catalogue.page("skincolor").at("info");
  profile[sex + "skincolor"] = color_text(skins.at(3 * user % skins.size()));
  std::ofstream(file) << profile;
}

std::unique_ptr<Server::ContentServer> serve_catalogue(const fs::path& port_file) {
  const fs::path root = content_folder() / "catalogue";
  int port = 0;
  // A missing or unreadable file leaves the port at 0, which stands for no remembered port.
  std::ifstream(port_file) >> port;
  try {
    auto server = std::make_unique<Server::ContentServer>(root, port);
    if (port == 0) std::ofstream(port_file) << server->port() << '\n';
    return server;
  } catch (const std::runtime_error&) {
    // The port file keeps its old number here, so the next run tries that port again and URLs
    // saved earlier can work once more.
    return std::make_unique<Server::ContentServer>(root);
  }
}

}  // namespace Zandory::Host
