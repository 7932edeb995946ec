// Shows how long the driver keeps the storage of a deleted texture that a queued pass sampled. A frame of many passes
// samples a large texture in its last one, the texture is deleted, and frames of fewer passes follow; the heap is read
// after each step. Given "wait", the program waits for the driver before each pass, as the renderer does.
//   tessaly-bench-queued-passes [wait] [PASSES]

#include <GLES3/gl3.h>
#include <SDL.h>
#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr int kSide = 1024;

double HeapMiB() {
  const struct mallinfo2 heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

GLuint MakeTexture(int width, int height) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  const std::vector<unsigned char> band(std::size_t{4} * width * 16, 200);
  for (int y = 0; y < height; y += 16) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, width, 16, GL_RGBA, GL_UNSIGNED_BYTE, band.data());
  }
  return texture;
}

GLuint Shader(GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  return shader;
}

/// Covers the target, sampling the bound texture several times a pixel, so that each pass takes the driver a while.
GLuint SlowProgram() {
  const GLuint program = glCreateProgram();
  glAttachShader(program, Shader(GL_VERTEX_SHADER,
                                 "#version 300 es\n"
                                 "void main() {\n"
                                 "  vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1);\n"
                                 "  gl_Position = vec4(corner * 4.0 - 1.0, 0, 1);\n"
                                 "}\n"));
  glAttachShader(program, Shader(GL_FRAGMENT_SHADER,
                                 "#version 300 es\n"
                                 "precision mediump float;\n"
                                 "uniform sampler2D picture;\n"
                                 "out vec4 colour;\n"
                                 "void main() {\n"
                                 "  colour = vec4(0);\n"
                                 "  for (int i = 0; i < 32; ++i)\n"
                                 "    colour += texture(picture, gl_FragCoord.xy / float(1024 + i));\n"
                                 "  colour /= 32.0;\n"
                                 "}\n"));
  glLinkProgram(program);
  return program;
}

}  // namespace

int main(int argc, char** argv) {
  const bool waits = argc > 1 && std::strcmp(argv[1], "wait") == 0;
  const int deepPasses = argc > 2 ? std::atoi(argv[2]) : 6;
  SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_Window* window = SDL_CreateWindow("queued passes", 0, 0, kSide, kSide, SDL_WINDOW_OPENGL);
  if (!window || !SDL_GL_CreateContext(window)) return 1;
  glUseProgram(SlowProgram());

  // Sheets to draw the passes into, each sampling another.
  constexpr int kSheets = 8;
  GLuint framebuffers[kSheets];
  GLuint sheets[kSheets];
  glGenFramebuffers(kSheets, framebuffers);
  for (int sheet = 0; sheet < kSheets; ++sheet) {
    sheets[sheet] = MakeTexture(kSide, kSide);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffers[sheet]);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, sheets[sheet], 0);
  }
  // Ends with a pass into the window that samples `shown`.
  const auto frame = [&](int passes, GLuint shown) {
    for (int pass = 0; pass < passes; ++pass) {
      if (waits) glFinish();
      const bool isLast = pass + 1 == passes;
      glBindFramebuffer(GL_FRAMEBUFFER, isLast ? 0 : framebuffers[pass % kSheets]);
      glViewport(0, 0, kSide, kSide);
      glBindTexture(GL_TEXTURE_2D, isLast ? shown : sheets[(pass + 1) % kSheets]);
      glDrawArrays(GL_TRIANGLES, 0, 3);
    }
    SDL_GL_SwapWindow(window);
  };

  const GLuint small = MakeTexture(16, 16);
  for (int shallow = 0; shallow < 5; ++shallow) frame(2, small);
  glFinish();
  const double before = HeapMiB();
  const GLuint large = MakeTexture(2 * kSide, kSide);
  std::printf("a texture of %.1f MiB, %s before each pass\n", 2.0 * kSide * kSide * 4 / (1 << 20),
              waits ? "waiting" : "not waiting");
  for (int deep = 0; deep < 3; ++deep) frame(deepPasses, large);
  glDeleteTextures(1, &large);
  glFinish();
  std::printf("deleted after frames of %d passes   %+6.2f MiB\n", deepPasses, HeapMiB() - before);
  for (int shallow = 0; shallow < 20; ++shallow) {
    frame(2, small);
    glFinish();
  }
  std::printf("after 20 frames of 2 passes         %+6.2f MiB\n", HeapMiB() - before);
  for (int deeper = 0; deeper < 3; ++deeper) frame(deepPasses + 2, small);
  glFinish();
  std::printf("after 3 frames of %d passes         %+6.2f MiB\n", deepPasses + 2, HeapMiB() - before);
  return 0;
}
