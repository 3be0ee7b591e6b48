#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <span>

// For the few files that feed vertices to GL.
namespace Zandory {

/// As in shaders/vertex.inc.
enum class Attribute : GLuint { position, normal, uv, color, joints, weights };

/// Takes an attribute from the bound buffer, whose elements are `Element`s. Bytes of a colour stand for 0..1.
template <class Element>
void set_attribute(Attribute attribute, int count, GLenum type, std::size_t offset) {
  const auto location = static_cast<GLuint>(attribute);
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, count, type, attribute == Attribute::color, sizeof(Element),
                        reinterpret_cast<const void*>(offset));
}

/// Binds the buffer and replaces what it holds.
template <class Elements>
void fill_buffer(GLenum target, GLuint buffer, const Elements& elements, GLenum usage) {
  const std::span bytes = std::as_bytes(std::span(elements));
  glBindBuffer(target, buffer);
  glBufferData(target, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), usage);
}

}  // namespace Zandory
