#pragma once

namespace Zandory {

/// The platform while it runs. There is one at a time; when it goes, so does every object and every `global`.
class Runtime {
 public:
  Runtime();
  Runtime(const Runtime&) = delete;
  ~Runtime();

  /// One whole frame, `seconds` after the one before.
  void frame(double seconds);
};

}  // namespace Zandory
