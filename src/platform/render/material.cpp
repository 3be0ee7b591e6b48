/*
 * Turns a material's values into GL state for the draws that follow. The shader's program lists
 * the properties to set, and the material supplies a value or a default for each, so values that
 * the shader does not list are ignored.
 */
#include "platform/render/material.h"

#include <GLES3/gl3.h>

#include "platform/core/global.h"

namespace Zandory {
namespace {

/// What a shader samples where its material has no texture.
struct Blanks {
  Texture main{Image({1, 1}, white)};
  Texture layer{Image({1, 1}, transparent)};
};

void enable(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

}  // namespace

Material::Material(std::string_view shader_name) : shader(Shader::find(shader_name)) {
  if (!shader) throw std::invalid_argument("there is no shader named \"" + std::string(shader_name) + "\"");
}

void Material::use(bool skinned, const Mat4& model_view, const Mat4& projection) const {
  using Type = Shader::Property::Type;
  Shader::Program& program = shader->program(skinned);
  // Must precede the uniform calls, which write to the program in use.
  glUseProgram(program.program.name());
  glUniformMatrix4fv(program.model_view, 1, GL_FALSE, &model_view[0][0]);
  glUniformMatrix4fv(program.projection, 1, GL_FALSE, &projection[0][0]);

  // Counts texture properties alone: with two of them, the samplers get units 0 and 1.
  int unit = 0;
  for (const auto& [property, type, location] : program.properties) {
    if (type == Type::number) glUniform1f(location, number(property));
    if (type == Type::color) {
      const Color value = color(property);
      glUniform4fv(location, 1, &value[0]);
    }
    if (type == Type::texture) {
      const std::shared_ptr<Texture> own = texture(property);
      // A missing or zero-width texture gives way to white for `_MainTex` and to transparent for
      // other names.
      Texture& blank = property == "_MainTex" ? global<Blanks>().main : global<Blanks>().layer;
      glActiveTexture(GL_TEXTURE0 + unit);
      (own && own->size().width > 0 ? *own : blank).native();
      glUniform1i(location, unit++);
    }
  }
  // GL keeps these settings from draw to draw, so both the on and the off case are set.
  enable(GL_BLEND, shader->blends());
  enable(GL_CULL_FACE, !shader->two_sided());
  glDepthMask(!shader->blends());
}

}  // namespace Zandory
