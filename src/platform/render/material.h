#pragma once

#include <map>
#include <memory>
#include <string>
#include <variant>

#include "platform/render/shader.h"
#include "platform/render/texture.h"

namespace Zandory {

/// A shader with values for its properties. A change shows on every renderer that shares the material, so one that
/// is to differ takes a `copy` first.
class Material final : public Asset {
 public:
  /// Throws when there is no shader of that name.
  explicit Material(std::string_view shader_name);

  std::shared_ptr<Material> copy() const { return std::make_shared<Material>(*this); }

  std::shared_ptr<Shader> shader;

  void set_color(const std::string& property, Color color) { values_[property] = color; }
  void set_number(const std::string& property, float number) { values_[property] = number; }
  void set_texture(const std::string& property, std::shared_ptr<Texture> texture) {
    values_[property] = std::move(texture);
  }

  /// White, 0 and null for a property that is not set.
  Color color(std::string_view property) const { return value(property, white); }
  float number(std::string_view property) const { return value(property, 0.0f); }
  std::shared_ptr<Texture> texture(std::string_view property) const {
    return value(property, std::shared_ptr<Texture>());
  }

  /// Makes this the material of the draws that follow.
  void use(bool skinned, const Mat4& model_view, const Mat4& projection) const;

 private:
  template <class T>
  T value(std::string_view property, T otherwise) const {
    const auto found = values_.find(property);
    const T* held = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
    return held ? *held : otherwise;
  }

  std::map<std::string, std::variant<float, Color, std::shared_ptr<Texture>>, std::less<>> values_;
};

}  // namespace Zandory
