#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>

#include "framework/text_map.h"
#include "platform/render/texture.h"

// Reading what the host hands the booth. What cannot be used is logged as a fault.
namespace Zandory::PhotoBooth {

/// A JSON object of texts that has all those keys.
std::optional<TextMap> read_request(const std::string& json, std::initializer_list<const char*> keys);

/// A PNG or JPEG file, upright; null, with `complaint` logged, for anything else.
std::shared_ptr<Texture> read_picture(const std::string& path, const char* complaint);

}  // namespace Zandory::PhotoBooth
