#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "framework/text_map.h"

// The files of the bundle folder. A name that would lead out of it is ignored.
namespace Zandory::Help {

/// Where running downloads are written; created when it is missing. Ends in "/".
std::string getTempDir();

/// Moves a file, replacing what is at `newPath` in one step. Throws when it cannot.
void CopyFileToPath(const std::string& oldPath, const std::string& newPath);

/// Whether the file starts as a bundle and is as long as it says: a quick sign that an item stored before downloads
/// were checked is not half a file, nor something else.
bool IsWholeBundle(const std::string& path);

/// The names of a folder's files, sorted; none when it cannot be read.
std::vector<std::string> file_names_in(const std::string& folder);

/// The files of a suit among the sorted names of a folder's files, as the avatar finds them, under "bottoms", "shoes",
/// "tops" and "bodyTX": the first name that holds "bottoms", else "shoes", else "tops", else "body_all", goes under
/// that word. A name that ends in "meta" is skipped. The avatar asks each garment's bundle for an asset of its file's
/// name.
TextMap suit_files(const std::vector<std::string>& names);

/// The keys of `suit_files` that every suit has, one for each garment.
inline constexpr std::array<const char*, 3> suit_garment_keys = {"bottoms", "shoes", "tops"};

/// Whether the folder holds every garment of a suit, each `IsWholeBundle`. A folder that lacks any is no suit.
bool IsWholeSuit(const std::string& folder);

/// Deletes a file of the temp folder.
void DelBadFile(const std::string& name);
void DelAssetBundleWithSaveName(const std::string& saveBundleName);
void DelAllTempFile();
/// Deletes what a run that ended mid-way left behind: partial downloads, half-unpacked suits and the drafts of saves,
/// in the engine's folders and the host's. For the start, before anything is written.
void ClearInterruptedWork();

/// 1 when the whole archive has been unpacked into `outPath`; otherwise -1, and nothing has changed. The first element
/// of `progess`, if there is one, receives the number of files.
int Unzip(const std::string& zipPath, const std::string& outPath, std::span<int> progess = {});

// The host installs the built-in items, so there is nothing to copy.
inline void CopyZipFileToDocment(const std::string& /*zipName*/) {}
inline void CopyAssetbundleToDocment(const std::string& /*ab_name*/) {}

}  // namespace Zandory::Help
