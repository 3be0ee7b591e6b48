#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/storage/files.h"

/// Whole files. Reading and writing never throw: a failure is logged and gives "", nothing or false.
namespace Zandory::CommonUtils::FileUtility {

/// As UTF-8; a byte-order mark is dropped, and one for UTF-16 is obeyed.
std::string ReadText(const std::string& filePath);
std::optional<Bytes> ReadBytes(const std::string& filePath);

/// These create the file's folder and replace the file in one step, so a failure leaves the old content.
bool WriteText(const std::string& path, std::string_view content);
bool WriteBytes(const std::string& path, ByteView content);

/// Creates the folder that the file at `path` would be in, and returns it. Throws when it cannot.
std::string CreateFolder(const std::string& path);

bool Exists(const std::string& filePath);
/// Throws when the file is there and cannot be deleted.
void DeleteFile(const std::string& filePath);

}  // namespace Zandory::CommonUtils::FileUtility
