#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/gl.h"

namespace Zandory {

/// The most joints that one mesh may follow.
inline constexpr int most_joints = 128;

/// A fragment shader from one of the `shaders/` folders, compiled when it is first drawn with. docs/bundles.md
/// describes the files.
class Shader {
 public:
  /// Null when there is none of that name.
  static std::shared_ptr<Shader> find(std::string_view name);

  explicit Shader(std::string_view source);

  const std::string& name() const { return name_; }
  bool blends() const { return blends_; }
  bool two_sided() const { return two_sided_; }

  /// A uniform that a material sets.
  struct Property {
    enum class Type { number, color, texture };

    std::string name;
    Type type;
    int location;
  };

  struct Program {
    GlObject program{GlKind::program};
    int model_view = -1;
    int projection = -1;
    std::vector<Property> properties;
  };

  /// Throws, with the compiler's words, when the shader is broken.
  Program& program(bool skinned);

 private:
  void link(Program& program, bool skinned) const;

  std::string_view source_;
  std::string name_;
  bool blends_ = false;
  bool two_sided_ = false;
  Program rigid_;
  Program skinned_;
};

/// The files of every `shaders/` folder, which the build puts into the library.
struct ShaderFile {
  std::string_view name;
  std::string_view text;
};

std::span<const ShaderFile> shader_files();

}  // namespace Zandory
