#pragma once

#include <span>
#include <string>
#include <vector>

// The files of the bundle folder. A name that would lead out of it is ignored.
namespace Zandory::Help {

/// Where running downloads are written; created when it is missing. Ends in "/".
std::string getTempDir();

/// Moves a file, replacing what is at `newPath` in one step. Throws when it cannot.
void CopyFileToPath(const std::string& oldPath, const std::string& newPath);

/// Whether the file starts as a bundle and is as long as it says: a quick sign that an item stored before downloads
/// were checked is not half a file, nor something else.
bool IsWholeBundle(const std::string& path);

/// The files that a suit's archive holds, one for each garment: "b_a022_tops" and so on for the suit "b_a022".
std::vector<std::string> suit_files(const std::string& suit);

/// Whether the folder holds every garment of the suit, each `IsWholeBundle`. A folder that lacks any is no suit.
bool IsWholeSuit(const std::string& folder, const std::string& suit);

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
