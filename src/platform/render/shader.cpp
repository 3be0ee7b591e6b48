/*
 * Shaders are gathered by name from the built-in files the first time one is looked up, and only
 * their `//!` lines are read then. GL compiles a shader when `program` is first asked for its
 * rigid or its skinned form, each linked separately. A mistake in a shader therefore shows up at
 * that point and not when it is found.
 */
#include "platform/render/shader.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "platform/core/global.h"
#include "platform/core/text.h"

namespace Zandory {
namespace {

struct Library {
  Library() {
    for (const ShaderFile& file : shader_files()) {
      // The other files are pieces that `link` puts around a shader, not shaders themselves.
      if (!file.name.ends_with(".glsl")) continue;
      auto shader = std::make_shared<Shader>(file.text);
      // Of two shaders with one name, the later file wins.
      by_name[shader->name()] = std::move(shader);
    }
  }

  std::map<std::string, std::shared_ptr<Shader>, std::less<>> by_name;
};

// The name must be that of a built-in file, as the search is taken to succeed.
std::string_view file_text(std::string_view name) {
  return std::ranges::find(shader_files(), name, &ShaderFile::name)->text;
}

// A failed compile does not stop here: it makes the link fail, and the logs of both stages are
// collected for that message. Deleting the shader only marks it, and GL keeps it while it is
// attached.
void attach(GLuint program, GLenum stage, const std::string& source, std::string& problems) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  char log[1024] = "";
  glGetShaderInfoLog(shader, sizeof log, nullptr, log);
  problems += log;
  glAttachShader(program, shader);
  glDeleteShader(shader);
}

std::vector<Shader::Property> properties_of(GLuint program) {
  using Type = Shader::Property::Type;
  std::vector<Shader::Property> properties;
  GLint count = 0;
  glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
  for (GLint index = 0; index < count; ++index) {
    char name[64] = "";
    GLint size = 0;
    GLenum type = 0;
    glGetActiveUniform(program, index, sizeof name, nullptr, &size, &type, name);
    // The leading underscore marks what a material may set: `_MainTex` is listed, `u_projection`
    // is not. Uniforms that the shader never uses are not active and so do not appear.
    if (name[0] != '_') continue;
    properties.push_back({name,
                          type == GL_SAMPLER_2D ? Type::texture
                          : type == GL_FLOAT    ? Type::number
                                                : Type::color,
                          glGetUniformLocation(program, name)});
  }
  return properties;
}

}  // namespace

std::shared_ptr<Shader> Shader::find(std::string_view name) {
  const auto& by_name = global<Library>().by_name;
  const auto found = by_name.find(name);
  return found == by_name.end() ? nullptr : found->second;
}

// Keeps a view of the source for `link`, so the text must outlive the shader. Without a name line
// the name stays empty.
Shader::Shader(std::string_view source) : source_(source) {
  constexpr std::string_view name_option = "//! name ";
  for (const std::string& line : split(source, '\n')) {
    if (line.starts_with(name_option)) name_ = trimmed(line.substr(name_option.size()));
    if (line.starts_with("//! blend")) blends_ = true;
    if (line.starts_with("//! two-sided")) two_sided_ = true;
  }
}

Shader::Program& Shader::program(bool skinned) {
  Program& program = skinned ? skinned_ : rigid_;
  if (!program.program.exists()) link(program, skinned);
  return program;
}

void Shader::link(Program& program, bool skinned) const {
  const GLuint name = program.program.name();
  std::string problems;
  attach(name, GL_VERTEX_SHADER,
         fmt::format("#version 300 es\n#define JOINTS {}\n{}", skinned ? most_joints : 0, file_text("vertex.inc")),
         problems);
  attach(name, GL_FRAGMENT_SHADER, fmt::format("#version 300 es\n{}\n#line 1\n{}", file_text("surface.inc"), source_),
         problems);
  glLinkProgram(name);
  GLint linked = GL_FALSE;
  glGetProgramiv(name, GL_LINK_STATUS, &linked);
  if (!linked) {
    // Dropping the program makes the next call link again, and report again, instead of handing
    // out a broken one.
    program.program.reset();
    throw std::runtime_error(fmt::format("the shader \"{}\" does not compile: {}", name_, problems));
  }
  // A uniform that is not active gives -1, which GL ignores when it is set.
  program.model_view = glGetUniformLocation(name, "u_model_view");
  program.projection = glGetUniformLocation(name, "u_projection");
  program.properties = properties_of(name);
}

}  // namespace Zandory
