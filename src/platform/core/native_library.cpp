/*
 * Finds C functions in a shared library at run time. The library is opened at the first lookup and
 * each address found is kept by name, but a failure is not kept, so a later call tries again.
 */
#include "platform/core/native_library.h"

#include <dlfcn.h>
#include <fmt/core.h>

#include <filesystem>

namespace Zandory {
namespace {

/// Where the system looks, and failing that beside the engine's own file.
void* open_library(const std::string& file) {
  if (void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL)) return handle;
  Dl_info engine{};
  // The address of a function in the engine itself makes dladdr report the file the engine was
  // loaded from.
  dladdr(reinterpret_cast<void*>(&open_library), &engine);
  return dlopen((std::filesystem::path(engine.dli_fname).parent_path() / file).c_str(), RTLD_NOW | RTLD_LOCAL);
}

}  // namespace

void* NativeLibrary::address_of(const char* name) {
  if (const auto known = addresses_.find(name); known != addresses_.end()) return known->second;

  if (!handle_) handle_ = open_library(file_);
  if (!handle_) throw NotSupported(fmt::format("{} is not supported: {}", name, dlerror()));
  void* address = dlsym(handle_, name);
  if (!address) {
    const std::string where =
        file_.empty() ? "the program does not define or export it" : file_ + " has no such function";
    throw NotSupported(fmt::format("{} is not supported: {}", name, where));
  }
  return addresses_[name] = address;
}

}  // namespace Zandory
