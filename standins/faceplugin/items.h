#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace FacePlugin {

/// A set of named parameters and pictures.
struct Item {
  struct Texture {
    int width, height;
    std::vector<unsigned char> pixels;
  };
  using Value = std::variant<std::vector<double>, std::string>;

  std::map<std::string, Value> parameters;
  std::map<std::string, Texture> textures;
};

/// The item that a package describes (see `trk_setItemDataFromPackage`), or none if it is not one.
std::optional<Item> parse_item(std::string_view package);

}  // namespace FacePlugin
