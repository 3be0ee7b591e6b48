/*
 * Turns the parsed catalogue into the JSON that the API's replies carry. The constructor reads the
 * whole file and picks one sex's pages; body_types and page answer from those pages alone, while
 * successors goes through find, which searches both the chosen sex and the rest. Nothing is
 * changed after construction, so the pointers that find returns stay valid as long as the
 * catalogue lives.
 */
#include "serve/catalogue.h"

#include <fstream>
#include <sstream>

namespace Zandory::Server {
namespace {

Json read_catalogue(const std::filesystem::path& root) {
  std::ifstream file(root / "catalogue.json");
  if (!file) throw std::runtime_error("there is no catalogue");
  return Json::parse(file);
}

std::vector<std::string> pieces(const std::string& text, char separator) {
  std::vector<std::string> found;
  std::istringstream stream(text);
  for (std::string piece; std::getline(stream, piece, separator);) found.push_back(piece);
  return found;
}

}  // namespace

// pages_ refers into sexes_, so sexes_ must stay declared before it. A copied catalogue would
// still refer to the pages of the one it was copied from.
Catalogue::Catalogue(const std::filesystem::path& root, const std::string& sex, std::string base_url)
    : sexes_(read_catalogue(root)), pages_(sexes_.at(sex)), base_url_(std::move(base_url)) {}

Json Catalogue::body_types() const {
  Json types = Json::array();
  for (const auto& [type, page] : pages_.items()) {
    if (!page.value("tab", false)) continue;
    const std::string icon = icon_url(page.at("items").back());
    types.push_back({{"normal_icon", icon}, {"pressed_icon", icon}, {"type", type}});
  }
  return {{"body_type", types}};
}

Json Catalogue::page(const std::string& type) const {
  // The const operator[] below may not be used with a missing key, so this check has to come
  // first.
  if (!pages_.contains(type)) throw std::runtime_error("there is no such type");
  const Json& page = pages_[type];
  Json colors = Json::array();
  for (const Json& rgb : page.at("colors")) colors.push_back({{"r", rgb[0]}, {"g", rgb[1]}, {"b", rgb[2]}, {"a", 255}});
  // Returning here means that the skin's page needs no "items".
  if (type == "skincolor") return {{"info", colors}};

  Json info = Json::array();
  for (const Json& item : page.at("items")) {
    info.push_back({{"res_name", item.at("name")},
                    {"download_url_all", download_urls(item)},
                    {"icon_url", icon_url(item)},
                    {"res_version", "1"},
                    {"lock_type", item.value("lock", "0")},
                    {"lock_status", item.value("friends", "0")},
                    {"last_sup_app_version", item.value("app_version", "1.0")},
                    {"is_color", item.value("color", false) ? "1" : "0"}});
  }
  return {{"info", info}, {"color", colors}};
}

Json Catalogue::successors(const std::string& old_names) const {
  Json found = Json::array();
  for (const std::string& old_name : pieces(old_names, ',')) {
    const Json* item = find([&](const Json& other) { return other.at("name") == old_name; });
    for (const std::string& garment : pieces(old_name, '#')) {
      // The whole name is tried first, then its garments in order until one is listed in an item's
      // "replaces". For "T#B#S" that means T, then B, then S. A name without "#" is its own only
      // piece and stops here, so a lone garment is not turned into the item that replaces it.
      if (item || garment == old_name) break;
      item = find([&](const Json& suit) {
        return std::ranges::count(suit.value("replaces", std::vector<std::string>()), garment) > 0;
      });
    }
    // Names without a successor are left out of the reply, so it can be shorter than the request.
    if (!item) continue;
    // The engine stores this text as the profile's value, which ends in the bundle's name.
    const std::string value = download_urls(*item) + "," + item->at("name").get<std::string>();
    found.push_back({{"res_name", old_name}, {"download_url_all", value}});
  }
  return found;
}

std::string Catalogue::download_urls(const Json& item) const {
  if (!item.contains("file")) return "";
  const std::string url = base_url_ + item["file"].get<std::string>();
  return url + "?for=ios," + url;
}

std::string Catalogue::icon_url(const Json& item) const { return base_url_ + item.at("icon").get<std::string>(); }

const Json* Catalogue::find(const std::function<bool(const Json&)>& matches) const {
  for (const Json& pages : sexes_) {
    for (const Json& page : pages) {
      for (const Json& item : page.at("items")) {
        // Only items with a file can match, so successors always has a URL to give.
        if (item.contains("file") && matches(item)) return &item;
      }
    }
  }
  return nullptr;
}

}  // namespace Zandory::Server
