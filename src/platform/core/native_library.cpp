#include "platform/core/native_library.h"

#include <dlfcn.h>
#include <fmt/core.h>

namespace Zandory {

void* NativeLibrary::address_of(const char* name) {
  if (const auto known = addresses_.find(name); known != addresses_.end()) return known->second;

  if (!handle_) handle_ = dlopen(file_.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle_) throw NotSupported(fmt::format("{} is not supported: {}", name, dlerror()));
  void* address = dlsym(handle_, name);
  if (!address) throw NotSupported(fmt::format("{} is not supported: {} has no such function", name, file_));
  return addresses_[name] = address;
}

}  // namespace Zandory
