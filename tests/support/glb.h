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

}  // namespace Zandory
