/*
 * Draws the shared ImGui widgets and puts a PNG file on screen. The two input widgets keep no
 * state of their own: the file list keeps its choice in ImGui's storage, and the box reads the
 * bridge's table again on each draw. The preview turns a file into an OpenGL texture once and then
 * draws it every frame, so it needs a current context for loading and for its destruction.
 */
#include "controls/widgets.h"

#include <GLES3/gl3.h>
#include <spng.h>

#include <cstdio>
#include <memory>

namespace Zandory::Host {

std::optional<std::filesystem::path> pick_file(const char* label, const std::vector<std::filesystem::path>& files,
                                               const std::string& current) {
  ImGuiStorage& storage = *ImGui::GetStateStorage();
  const ImGuiID key = ImGui::GetID(label);
  const int last = storage.GetInt(key, -1);
  // A stored index past the end of a list that has since shrunk counts as no choice: with 4 stored
  // and three files, `current` is shown again.
  const bool known = last >= 0 && last < std::ssize(files);
  // ImGui wants EndCombo only after a BeginCombo that returned true, so a closed list must leave
  // here.
  if (!ImGui::BeginCombo(label, known ? files[last].filename().c_str() : current.c_str())) return std::nullopt;

  std::optional<std::filesystem::path> picked;
  for (int index = 0; index < std::ssize(files); ++index) {
    const bool chosen = known ? index == last : files[index].filename() == current;
    if (!ImGui::Selectable(files[index].filename().c_str(), chosen)) continue;
    picked = files[index];
    storage.SetInt(key, index);
  }
  ImGui::EndCombo();
  return picked;
}

bool answer_checkbox(const char* label, Bridge& bridge, const std::string& function, const Value& off,
                     const Value& on) {
  // Any answer other than `off` shows as checked, even one that is not `on`.
  bool checked = bridge.answer_to(function) != off;
  if (!ImGui::Checkbox(label, &checked)) return false;
  bridge.answer(function, checked ? on : off);
  return true;
}

Preview::~Preview() { glDeleteTextures(1, &texture_); }

void Preview::load(const std::string& path) {
  // Cleared first, so that each early return below leaves draw() with nothing to show instead of
  // the previous picture.
  path_.clear();
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
  // Declared after the file, so the decoder is freed before the file that it reads from is closed.
  const std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)> png(spng_ctx_new(0), spng_ctx_free);
  spng_ihdr header{};
  if (!file || spng_set_png_file(png.get(), file.get()) || spng_get_ihdr(png.get(), &header)) return;
  std::vector<std::uint8_t> rgba(std::size_t{4} * header.width * header.height);
  if (spng_decode_image(png.get(), rgba.data(), rgba.size(), SPNG_FMT_RGBA8, 0)) return;

  // One texture serves every load; glTexImage2D gives it the new size.
  if (!texture_) glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, header.width, header.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  aspect_ = static_cast<float>(header.width) / static_cast<float>(header.height);
  path_ = path;
}

void Preview::draw() const {
  if (path_.empty()) return;
  constexpr float height = 200;
  // The height is fixed and the width follows the picture: 720x1280 has an aspect of 0.5625 and is
  // drawn 112.5 wide.
  ImGui::Image(reinterpret_cast<ImTextureID>(std::uintptr_t{texture_}), {height * aspect_, height});
  ImGui::TextWrapped("%s", path_.c_str());
}

}  // namespace Zandory::Host
