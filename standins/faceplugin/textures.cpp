/*
 * Moves pixels between OpenCV pictures and OpenGL textures, and afterwards restores the binding
 * that each function borrowed.
 */
#include "textures.h"

#include <GLES3/gl3.h>

namespace FacePlugin {

void upload_texture(unsigned& texture, const cv::Mat& rgba) {
  GLint bound = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  if (texture == 0) glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  // The default filter wants mipmaps, which are not made here; without this line the texture would
  // be incomplete and could not be sampled.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // The rows are read one after another from data, so rgba must have no gaps between them.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, rgba.cols, rgba.rows, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data);
  glBindTexture(GL_TEXTURE_2D, bound);
}

cv::Mat read_texture(unsigned texture, cv::Size size) {
  GLint bound = 0;
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &bound);
  GLuint framebuffer = 0;
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
  // With nothing attached the framebuffer is incomplete, so a name that is no texture ends in an
  // empty result.
  if (glIsTexture(texture))
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);

  cv::Mat rgba;
  if (glCheckFramebufferStatus(GL_READ_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) {
    rgba = cv::Mat::zeros(size, CV_8UC4);
    glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data);
  }
  glBindFramebuffer(GL_READ_FRAMEBUFFER, bound);
  glDeleteFramebuffers(1, &framebuffer);
  return rgba;
}

}  // namespace FacePlugin
