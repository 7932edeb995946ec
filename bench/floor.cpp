/*
 * Draws a 6 by 10 grid of blended quads with one instanced call and no vertex buffer, after the
 * constructor has set the program and blending once for all frames.
 */
#include "floor.h"

#include <GLES3/gl3.h>
#include <SDL.h>

namespace tessaly::bench {
namespace {

constexpr int kQuadCount = 60;

// Instance 7 is cell (1, 1), and its vertex 3 lands at x = 1.9 / 6 * 2 - 1 = -0.37. The 6 and 10
// here must multiply to kQuadCount.
constexpr const char* kVertexShader = R"(#version 300 es
void main() {
  vec2 cell = vec2(gl_InstanceID % 6, gl_InstanceID / 6);
  vec2 corner = vec2(gl_VertexID % 2, gl_VertexID / 2);
  gl_Position = vec4((cell + corner * 0.9) / vec2(6, 10) * 2.0 - 1.0, 0, 1);
})";

constexpr const char* kFragmentShader = R"(#version 300 es
out highp vec4 result;
void main() { result = vec4(0.1, 0.3, 0.5, 0.6); })";

}  // namespace

Floor::Floor(engine::Vec2 size)
    : _window(SDL_CreateWindow("floor", 0, 0, size.x, size.y, SDL_WINDOW_OPENGL)),
      _context(SDL_GL_CreateContext(_window)) {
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
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glClearColor(1, 1, 1, 1);
  // No wait for the display's refresh, which would hide the cost of a frame.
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
  // Waits until the GL has finished, so that a caller's wall time includes the drawing.
  glFinish();
}

}  // namespace tessaly::bench
