// zandory-catalogue CONTENT_DIR: turns the items into what the server offers, in CONTENT_DIR/catalogue.

#include <zip.h>

#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;
using Palette = std::vector<unsigned>;

// Each palette has the colours of the default avatars, so that their swatches show as chosen.
const Palette hair_colors{0x644530, 0x26202a, 0x3f2a22, 0x96582e, 0xc8703c, 0xe8c382,
                          0xd9d9e0, 0xc23f4a, 0xf29cb8, 0x9a78d6, 0x5a8fd8, 0x54b8a4};

// The swatches of each page as 0xRRGGBB. A type that is missing here gets an empty list of
// colours.
const std::map<std::string, Palette> palettes{
    {"haircut", hair_colors},
    {"eyebrow", hair_colors},
    {"beard", hair_colors},
    {"eyeball", {0x5c9bdb, 0x7a4e30, 0x3c2c28, 0xb98a3c, 0x58a06a, 0x3fb0b0, 0x8a94a0, 0x9a6fd0}},
    {"mouth", {0xdd3e7a, 0xed9899, 0xe8607a, 0xe08a84, 0xf07858, 0xd02838, 0xa83a58, 0x9a5a4c}},
    {"glass", {0x000000, 0x6b4630, 0xd4a84e, 0xc4c8d0, 0xffffff, 0xd8404c, 0xf290b4, 0x4a78d0}},
    {"skincolor",
     {0xffe6dc, 0xfcd1d3, 0xfcd5c0, 0xf5c6a5, 0xeab58e, 0xdda078, 0xc88a60, 0xb0734c, 0x94603f, 0x784b32, 0x5e3a28,
      0x472c20}},
};

// Pages named here are marked with "tab": true in the catalogue; others, such as suit, get false.
const std::set<std::string> tabs{"head",    "haircut", "eyebrow", "eyeshape", "eyeball",
                                 "eyelash", "mouth",   "beard",   "glass"};

/// The parts that have a page of the catalogue, and so an icon for each item; an entry of no part has neither.
const std::set<std::string> parts{"head",  "haircut", "eyebrow", "eyeshape", "eyeball", "eyelash", "eyemakeup",
                                  "mouth", "beard",   "glass",   "top",      "bottom",  "shoe",    "suit"};
const std::set<std::string> sexes{"female", "male", "both"};

/// The locks on the last items of a page: "1" opens with the companion app, and "2" with enough friends.
const std::map<std::string, std::vector<Json>> locks{
    {"haircut", {{{"lock", "1"}}}},
    {"glass", {{{"lock", "1"}}}},
    {"suit", {{{"lock", "1"}}, {{"lock", "2"}, {"friends", "5"}}}},
};

// Packs the folder's entries, by file name alone, into a new zip archive. If a check throws,
// zip_discard drops the archive without writing it.
void write_archive(const fs::path& folder, const fs::path& target) {
  std::unique_ptr<zip_t, decltype(&zip_discard)> archive(zip_open(target.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr),
                                                         zip_discard);
  const auto check = [&](bool fine) {
    if (!fine) throw std::runtime_error("cannot write " + target.string());
  };
  check(archive != nullptr);
  // A directory is listed in no particular order; the set sorts the paths, so that the entries are
  // in the same order each time.
  for (const fs::path& file : std::set<fs::path>(fs::directory_iterator(folder), {})) {
    zip_source_t* source = zip_source_file(archive.get(), file.c_str(), 0, -1);
    const zip_int64_t entry = source ? zip_file_add(archive.get(), file.filename().c_str(), source, 0) : -1;
    // Level 1 is deflate's fastest.
    check(entry >= 0 && zip_set_file_compression(archive.get(), entry, ZIP_CM_DEFLATE, 1) == 0);
  }
  // zip_close does the actual writing and frees the archive when it succeeds, so the pointer gives
  // it up first; otherwise zip_discard would run on it again.
  check(zip_close(archive.release()) == 0);
}

/// Puts the item where the server finds it, and gives its entry.
Json publish(const fs::path& content, const Json& item, const std::string& sex) {
  const std::string name = item.at("name");
  const fs::path source = content / "items" / name;
  // An item that is a folder is offered as one archive, name.zip; a single file is copied under
  // its own name.
  const std::string file = "bundles/" + name + (fs::is_directory(source) ? ".zip" : "");
  if (fs::is_directory(source)) {
    write_archive(source, content / "catalogue" / file);
  } else {
    // An item for both sexes is published twice to the same path, and an earlier run may have left
    // the file, so overwriting has to be allowed.
    fs::copy_file(source, content / "catalogue" / file, fs::copy_options::overwrite_existing);
  }
  // The bundle is shared between the sexes, but the icon's name carries the sex, as each figure is
  // photographed with the item. Only the path is set here; zandory-icons writes the picture.
  return {{"name", name}, {"file", file}, {"icon", "icons/" + sex + "-" + name + ".png"}, {"color", item.at("color")}};
}

/// The index lists each suit's garments in the order of the suits.
void name_replaced_garments(Json& pages) {
  if (!pages.contains("suit")) return;
  // The suit at place i takes the i-th top, bottom and shoe. check_pages has made sure that there
  // are at least as many of each as there are suits.
  for (std::size_t i = 0; Json & suit : pages["suit"]["items"]) {
    for (const char* part : {"top", "bottom", "shoe"})
      suit["replaces"].push_back(pages.at(part)["items"].at(i)["name"]);
    ++i;
  }
}

// Gives the last items one lock each, in the order of the terms, and puts a label before them.
// With five suits and two terms, the fourth gets lock "1", the fifth lock "2" with its friends,
// and the label goes between the third and the fourth. There must be at least as many items as
// terms, which check_pages ensures.
void lock_last(Json& items, const std::vector<Json>& terms) {
  const auto first = items.end() - std::ssize(terms);
  for (auto item = first; const Json& term : terms) (item++)->update(term);
  // Inserted last, because it shifts the items and makes the iterators invalid.
  items.insert(first, Json{{"name", "Exclusive"}, {"icon", "icons/label.png"}});
}

Json pages_of(const fs::path& content, const Json& index, const std::string& sex) {
  // No entry of the index can have the part skincolor, so its page is made by hand, with no items,
  // to carry its palette.
  Json pages = {{"skincolor", {{"items", Json::array()}}}};
  for (const Json& item : index) {
    const std::string part = item.at("part");
    if (!part.empty() && (item.at("sex") == sex || item.at("sex") == "both")) {
      // The first item of a part creates its page, so the pages after skincolor stand in the order
      // in which the index first names them.
      pages[part]["items"].push_back(publish(content, item, sex));
    }
  }
  // This must come before the locks: the label that lock_last inserts would shift the suits and
  // garments against each other.
  name_replaced_garments(pages);
  for (const auto& [type, page] : pages.items()) {
    page["tab"] = tabs.contains(type);
    page["colors"] = Json::array();
    for (const unsigned rgb : palettes.contains(type) ? palettes.at(type) : Palette()) {
      // 0x644530 becomes 100, 69, 48.
      page["colors"].push_back({rgb >> 16, (rgb >> 8) & 255, rgb & 255});
    }
    if (locks.contains(type)) lock_last(page["items"], locks.at(type));
  }
  return pages;
}

/// Each suit names the garments at its place on their pages, and each lock needs an item of its own.
void check_pages(const Json& index, const fs::path& path) {
  for (const std::string sex : {"female", "male"}) {
    // Counted with the same test of sex as in pages_of, so the sizes are those the pages will have
    // before labels. A part not listed counts as 0.
    std::map<std::string, std::size_t> sizes;
    for (const Json& item : index) {
      if (item["sex"] == sex || item["sex"] == "both") ++sizes[item["part"]];
    }
    for (const char* garment : {"top", "bottom", "shoe"}) {
      if (sizes["suit"] > sizes[garment]) {
        throw std::runtime_error(fmt::format("{} lists {} suits for {} but {} items of the part \"{}\"", path.string(),
                                             sizes["suit"], sex, sizes[garment], garment));
      }
    }
    for (const auto& [part, terms] : locks) {
      // A part without items has no page and so nothing to lock. One suit would be refused, since
      // its page has two locks.
      if (sizes[part] > 0 && sizes[part] < terms.size()) {
        throw std::runtime_error(fmt::format("{} lists {} items of the part \"{}\" for {}, and its page locks {}",
                                             path.string(), sizes[part], part, sex, terms.size()));
      }
    }
  }
}

/// The index, each entry checked, so that nothing is written for one that cannot be published.
Json read_index(const fs::path& content) {
  const fs::path path = content / "items/index.json";
  std::ifstream file(path);
  if (!file) throw std::runtime_error("cannot read " + path.string());
  Json index;
  try {
    index = Json::parse(file);
  } catch (const Json::exception& error) {
    throw std::runtime_error(path.string() + " is no JSON: " + error.what());
  }
  if (!index.is_array()) throw std::runtime_error(path.string() + " is no list");
  for (std::size_t i = 0; i < index.size(); ++i) {
    const Json& item = index[i];
    // Entries are counted from 1 in messages. An entry that is no object contains no name, and is
    // refused by the first check below.
    const std::string entry = fmt::format("{}, entry {}{}", path.string(), i + 1,
                                          item.contains("name") ? " (" + item["name"].dump() + ")" : "");
    for (const char* key : {"name", "sex", "part"}) {
      if (!item.contains(key) || !item[key].is_string()) {
        throw std::runtime_error(fmt::format("{} has no text \"{}\"", entry, key));
      }
    }
    if (!item.contains("color") || !item["color"].is_boolean()) {
      throw std::runtime_error(entry + " has no flag \"color\"");
    }
    const std::string name = item["name"];
    // The name becomes part of paths under items and catalogue/bundles, so "a/b", ".." and hidden
    // files are refused.
    if (name.empty() || name.find('/') != std::string::npos || name.starts_with('.')) {
      throw std::runtime_error(entry + " has a name that is no file name");
    }
    const std::string part = item["part"], sex = item["sex"];
    if (!part.empty() && !parts.contains(part)) {
      throw std::runtime_error(fmt::format("{} has the part \"{}\", which has no page", entry, part));
    }
    if (!sexes.contains(sex)) {
      throw std::runtime_error(fmt::format("{} has the sex \"{}\", not female, male or both", entry, sex));
    }
    // Entries of no part are never published, so their file is not asked for.
    if (!part.empty() && !fs::exists(content / "items" / name)) {
      throw std::runtime_error(fmt::format("{} names items/{}, which is missing", entry, name));
    }
  }
  // This waits until every entry has passed, because it reads sex and part as text without
  // checking them.
  check_pages(index, path);
  return index;
}

}  // namespace

int main(int argc, char** argv) try {
  fs::path content;
  CLI::App app(
      "Publishes the items that CONTENT_DIR/items/index.json lists as the content server's catalogue: it writes "
      "CONTENT_DIR/catalogue/catalogue.json and the bundles beside it. The build runs it on build/content.",
      "zandory-catalogue");
  app.add_option("CONTENT_DIR", content, "The content's folder")->required();
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // --help arrives here as well, with the exit code 0.
    if (error.get_exit_code() == 0) return app.exit(error);
    std::cerr << "zandory-catalogue: " << error.what() << " (--help gives the usage)\n";
    return 2;
  }
  if (!fs::is_directory(content)) throw std::runtime_error("there is no folder " + content.string());
  // The whole index is checked before the first folder is made.
  const Json index = read_index(content);
  fs::create_directories(content / "catalogue/bundles");
  // Building the pages also writes the bundles, so catalogue.json is only written once they are in
  // place.
  const Json catalogue = {{"female", pages_of(content, index, "female")}, {"male", pages_of(content, index, "male")}};
  // endl flushes, so that a failure to write the text shows in the stream's state.
  if (!(std::ofstream(content / "catalogue/catalogue.json") << catalogue.dump(1) << std::endl)) {
    throw std::runtime_error("cannot write catalogue.json");
  }
  return 0;
} catch (const std::exception& error) {
  std::cerr << "zandory-catalogue: " << error.what() << '\n';
  return 1;
}
