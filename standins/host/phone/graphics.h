#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace Zandory::Host {

/// An OpenGL ES 3.0 context that needs no display, current for as long as this lives. Throws when there is none.
class HeadlessContext {
 public:
  HeadlessContext();
  HeadlessContext(const HeadlessContext&) = delete;
  ~HeadlessContext();

 private:
  void* display_;
  void* context_;
};

/// The phone's screen: a texture that the engine draws into.
class Screen {
 public:
  Screen(int width, int height);
  Screen(const Screen&) = delete;
  ~Screen();

  const int width;
  const int height;

  unsigned texture() const { return texture_; }
  void bind() const;

  /// RGBA, bottom row first.
  std::vector<std::uint8_t> pixels() const;
  /// Writes an opaque PNG, creating its folder. Throws when it cannot.
  void save(const std::filesystem::path& path) const;

 private:
  unsigned texture_ = 0;
  unsigned framebuffer_ = 0;
};

}  // namespace Zandory::Host
