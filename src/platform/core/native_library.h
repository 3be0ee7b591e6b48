#pragma once

#include <map>
#include <stdexcept>
#include <string>

namespace Zandory {

/// Raised by calling a function that a plug-in library lacks.
struct NotSupported : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// A plug-in library whose C functions are looked up by name when first needed. Once opened it stays loaded.
class NativeLibrary {
 public:
  /// A file name for the system's loader to search for, or a path.
  explicit NativeLibrary(std::string file) : file_(std::move(file)) {}

  /// Throws `NotSupported`, naming the function, when it or the library is missing; the next call looks again.
  template <class Function>
  Function* find(const char* name) {
    return reinterpret_cast<Function*>(address_of(name));
  }

 private:
  void* address_of(const char* name);

  std::string file_;
  void* handle_ = nullptr;
  std::map<std::string, void*, std::less<>> addresses_;
};

}  // namespace Zandory
