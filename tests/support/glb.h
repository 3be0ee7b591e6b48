#pragma once

#include <cstdint>
#include <string>

#include "platform/core/json.h"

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

}  // namespace Zandory
