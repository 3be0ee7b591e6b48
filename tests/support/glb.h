#pragma once

#include <cstdint>
#include <string>

#include "platform/core/json.h"
#include "platform/core/text.h"
#include "platform/render/image.h"

namespace Zandory {

/// A binary glTF file. The length of `binary` is a multiple of four.
inline std::string glb_file(const JsonValue& json, const std::string& binary = "") {
  const auto word = [](std::uint32_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); };
  std::string text = json.dump();
  text.resize((text.size() + 3) / 4 * 4, ' ');
  std::string chunks = word(text.size()) + "JSON" + text;
  if (!binary.empty()) chunks += word(binary.size()) + "BIN" + '\0' + binary;
  return "glTF" + word(2) + word(12 + chunks.size()) + chunks;
}

/// A bundle that holds one empty template.
inline std::string bundle_with(const std::string& name) {
  JsonValue json =
      parse_json("{asset: {version: '2.0'}, nodes: [{}], extras: {assets: [{type: 'template', node: 0}]}}");
  json["extras"]["assets"][0]["name"] = name;
  return glb_file(json);
}

/// `bundle_with(name)` made exactly `size` bytes long, a multiple of four, by a buffer of bytes that do not compress.
inline std::string bundle_of_size(const std::string& name, std::size_t size) {
  JsonValue json = parse_json(bundle_with(name).substr(20));
  std::string binary;
  for (;;) {  // The buffer's stated length changes the length of the JSON.
    json["buffers"] = JsonValue::array({{{"byteLength", binary.size()}}});
    const std::size_t rest = size - glb_file(json).size() - 8;
    if (rest == binary.size()) break;
    binary.resize(rest);
  }
  std::uint32_t noise = 1;
  for (char& byte : binary) byte = static_cast<char>((noise = noise * 1664525 + 1013904223) >> 24);
  return glb_file(json, binary);
}

/// A bundle that holds one texture, of 2 by 2 pixels, as a part that is painted on has.
inline std::string bundle_with_texture(const std::string& name) {
  JsonValue json = parse_json(R"({asset: {version: '2.0'}, textures: [{source: 0}],
                                  images: [{bufferView: 0, mimeType: 'image/png'}], extras: {assets: [{}]}})");
  json["extras"]["assets"][0] = {{"name", name}, {"type", "texture"}, {"texture", 0}};
  std::string png(text_of(encode_png(Image({2, 2}))));
  json["bufferViews"] = {{{"buffer", 0}, {"byteLength", png.size()}}};
  json["buffers"] = {{{"byteLength", png.size()}}};
  png.resize((png.size() + 3) / 4 * 4);
  return glb_file(json, png);
}

/// A bundle that holds one record of the kind, such as "ClothesAsset", with no fields, and nothing else.
inline std::string bundle_with_record(const std::string& name, const std::string& record) {
  JsonValue json = parse_json("{asset: {version: '2.0'}, extras: {assets: [{}]}}");
  json["extras"]["assets"][0] = {
      {"name", name}, {"type", "record"}, {"record", record}, {"fields", JsonValue::object()}};
  return glb_file(json);
}

}  // namespace Zandory
