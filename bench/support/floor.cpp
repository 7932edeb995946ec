/*
 * Opens an OpenGL ES 3.0 window and draws one fixed frame into it. The constructor leaves the
 * shader program and blending set in its context, and DrawFrame binds nothing again, so that
 * context must be current when it is called.
 */
#include "support/floor.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <stdexcept>

namespace tessaly::bench {
namespace {

constexpr int kQuadCount = 60;

// No vertex buffer is needed: the instance picks a cell of a 6 by 10 grid and the vertex its
// corner. Instance 13 gives column 1, row 2.
constexpr const char* kVertexShader = R"(#version 300 es
void main() {
  vec2 cell = vec2(gl_InstanceID % 6, gl_InstanceID / 6);
  vec2 corner = vec2(gl_VertexID % 2, gl_VertexID / 2);
  gl_Position = vec4((cell + corner * 0.9) / vec2(6, 10) * 2.0 - 1.0, 0, 1);
})";

constexpr const char* kFragmentShader = R"(#version 300 es
out highp vec4 result;
void main() { result = vec4(0.1, 0.3, 0.5, 0.6); })";

SDL_Window* OpenWindow() {
  // The hint and attributes must be set first, as they apply to windows created afterwards.
  SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  return SDL_CreateWindow("floor", 0, 0, kWindowSize.x, kWindowSize.y, SDL_WINDOW_OPENGL);
}

}  // namespace

Floor::Floor() : _window(OpenWindow()), _context(SDL_GL_CreateContext(_window)) {
  if (!_context) throw std::runtime_error(SDL_GetError());
  const GLuint program = glCreateProgram();
  for (auto [stage, source] : {std::pair(GL_VERTEX_SHADER, kVertexShader), {GL_FRAGMENT_SHADER, kFragmentShader}}) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
  }
  glLinkProgram(program);
  glUseProgram(program);
  glEnable(GL_BLEND);
  // Takes colours as already multiplied by alpha: (0.1, 0.3, 0.5) at 0.6 over white gives (0.5,
  // 0.7, 0.9).
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glClearColor(1, 1, 1, 1);
  SDL_GL_SetSwapInterval(0);
}

Floor::~Floor() {
  SDL_GL_DeleteContext(_context);
  SDL_DestroyWindow(_window);
}

void Floor::DrawFrame() {
  glClear(GL_COLOR_BUFFER_BIT);
  glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, kQuadCount);
  SDL_GL_SwapWindow(_window);
  // Waits for the GPU, so that a timer around the call covers the drawing too.
  glFinish();
}

}  // namespace tessaly::bench
