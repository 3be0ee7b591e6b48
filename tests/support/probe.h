#pragma once

#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

// A second opinion on the media files that the engine writes, from FFmpeg's programs.
namespace Zandory {

inline std::string output_of(const std::string& command) {
  const std::unique_ptr<FILE, decltype(&pclose)> pipe(popen(command.c_str(), "r"), pclose);
  std::string output;
  for (int c; (c = std::fgetc(pipe.get())) != EOF;) output += static_cast<char>(c);
  return output;
}

/// What ffprobe says of each stream.
inline nlohmann::json streams_of(const std::string& file) {
  return nlohmann::json::parse(output_of("ffprobe -v error -show_streams -of json '" + file + "'"))["streams"];
}

inline double duration_of(const nlohmann::json& stream) { return std::stod(stream.at("duration").get<std::string>()); }

}  // namespace Zandory
