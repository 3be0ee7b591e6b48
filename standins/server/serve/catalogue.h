#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

namespace Zandory::Server {

using Json = nlohmann::ordered_json;

/// One sex's share of "catalogue.json", as the data of the API's replies.
class Catalogue {
 public:
  /// `base_url` is where the files of `root` are served. Throws when there is no catalogue.
  Catalogue(const std::filesystem::path& root, const std::string& sex, std::string base_url);

  Json body_types() const;
  /// The items and colours of a part, the suits, or the skin's colours. Throws for a type that has no page.
  Json page(const std::string& type) const;
  /// The current items for "TOP#BOTTOM#SHOES,OTHER,OTHER" of an older profile, whichever sex they are for.
  Json successors(const std::string& old_names) const;

 private:
  std::string download_urls(const Json& item) const;
  std::string icon_url(const Json& item) const;
  /// Null when no item matches.
  const Json* find(const std::function<bool(const Json&)>& matches) const;

  Json sexes_;
  const Json& pages_;
  std::string base_url_;
};

}  // namespace Zandory::Server
