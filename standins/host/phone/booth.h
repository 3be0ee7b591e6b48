#pragma once

#include <filesystem>
#include <string>

#include "phone/phone.h"

// The app's side of the photo booth. It names each item by its file name in the content's folder for that kind.
namespace Zandory::Host {

/// The values are the "type" of a change request, and for the first two the "action" of a booth file.
enum class BoothItem { emoji = 1, motion, background, sticker };

std::filesystem::path booth_folder(BoothItem kind);

void pick_booth_item(Phone& phone, BoothItem kind, const std::string& name);

/// Writes a copy of a saved booth file with the path of each item filled in. Throws when it cannot be read.
void fill_in_booth_file(const std::filesystem::path& saved, const std::filesystem::path& copy);

/// `source` is a booth file for type "1", an emoji for "2" and a motion for "3".
void order_booth_render(Phone& phone, const std::string& type, const std::filesystem::path& source, bool pair,
                        const std::filesystem::path& picture);

}  // namespace Zandory::Host
