/*
 * Ties a GL name's life to a C++ object: the constructor generates it and the destructor deletes
 * it, so the context must be current at both.
 */
#pragma once

#include <GLES3/gl3.h>

namespace tessaly::engine::gl {

/// Owns one name of the current context.
template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class Object {
 public:
  Object() { Generate(1, &_name); }
  // A copy would delete the same name a second time.
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  ~Object() { Delete(1, &_name); }

  operator GLuint() const { return _name; }

 private:
  GLuint _name = 0;
};

using Buffer = Object<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Object<glGenFramebuffers, glDeleteFramebuffers>;
using TextureName = Object<glGenTextures, glDeleteTextures>;
using VertexArray = Object<glGenVertexArrays, glDeleteVertexArrays>;

}  // namespace tessaly::engine::gl
