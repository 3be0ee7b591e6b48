#pragma once

#include <filesystem>
#include <vector>

#include "serve/content_server.h"

namespace Zandory::Host {

/// The generated content, beside the folder of the running program.
std::filesystem::path content_folder();

/// What one of the content's folders holds, in order of name.
std::vector<std::filesystem::path> content_in(const std::filesystem::path& folder);

/// Of an avatar description; false for one that cannot be read.
bool is_male(const std::filesystem::path& avatar);

/// Puts the built-in items into the app's bundle folder, as an app does when it is installed or updated.
void install_built_in_items(const std::filesystem::path& bundle_folder);

/// Writes the dictionary profile of a made-up user, who wears items of the server's catalogue. Odd ones are male.
void write_other_users_profile(const std::filesystem::path& file, const std::string& server_url, int user);

/// A server for the catalogue. Profiles and caches hold its URLs, so it listens where `port_file` says it did last
/// time, if it can.
std::unique_ptr<Server::ContentServer> serve_catalogue(const std::filesystem::path& port_file);

}  // namespace Zandory::Host
