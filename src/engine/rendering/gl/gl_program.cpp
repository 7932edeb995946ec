/*
 * Builds one shader program for each requested variant and feeds it its uniforms. The constructor
 * puts a header of defines before two shared sources, links them, and looks up the uniform
 * locations that Use and SetGrade write to later. Texture units are assigned once, while the view,
 * mask area, columns and grade are set for each drawing.
 */
#include "engine/rendering/gl/gl_program.h"

#include <string>

#include "base/errors.h"

namespace tessaly::engine::gl {
namespace {

// A view of negative height turns the picture over: with y = h and height -h, position 0 lands at
// +1 and position h at -1. Both pictures of a pair share pictureUv, so one column map has to suit
// both.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in float takesSecond;
uniform vec4 view;
uniform vec4 maskArea;
uniform vec2 pictureColumns;
out vec2 pictureUv;
out vec2 maskUv;
out vec4 tint;
flat out float secondShare;

void main() {
  gl_Position = vec4((position - view.xy) / view.zw * 2.0 - 1.0, 0.0, 1.0);
  // Textures hold their top row first, and a copy may hold only some of their columns.
  pictureUv = vec2(uv.x * pictureColumns.x + pictureColumns.y, 1.0 - uv.y);
  maskUv = (position - maskArea.xy) / maskArea.zw;
  tint = color;
  secondShare = takesSecond;
}
)";

// Grade divides by alpha to get straight colours, hence the early return at zero. In its overlay
// step a grey of 0.5 changes nothing: 0.25 gives 2 * 0.25 * 0.5 = 0.25, and 0.75 gives 1 - 2 *
// 0.25 * 0.5 = 0.75.
constexpr const char* kFragmentShader = R"(
precision highp float;
uniform highp sampler2D picture;
uniform highp sampler2D secondPicture;
uniform highp sampler2D mask;
uniform vec4 gradeMultiply;
uniform vec4 gradeOverlay;
uniform vec4 gradeAdd;
in vec2 pictureUv;
in vec2 maskUv;
in vec4 tint;
flat in float secondShare;
out vec4 result;

#ifdef GRADED
// As ColorGrade::Apply, on straight colours.
vec4 Grade(vec4 premultiplied) {
  if (premultiplied.a <= 0.0) return premultiplied;
  vec3 color = premultiplied.rgb / premultiplied.a;
  color = mix(color, color * gradeMultiply.rgb, gradeMultiply.a);
  vec3 overlaid = mix(2.0 * color * gradeOverlay.rgb, 1.0 - 2.0 * (1.0 - color) * (1.0 - gradeOverlay.rgb),
                      step(0.5, color));
  color = mix(color, overlaid, gradeOverlay.a);
  color = clamp(color + gradeAdd.rgb * gradeAdd.a, 0.0, 1.0);
  return vec4(color * premultiplied.a, premultiplied.a);
}
#endif

// Leans to the larger of two mip levels: shrinking one stays sharp, where enlarging one blurs.
const float kMipBias = -0.4;

void main() {
  result = tint;
#ifdef SAMPLED
  vec4 texel = texture(picture, pictureUv, kMipBias);
#ifdef PAIRED
  texel = mix(texel, texture(secondPicture, pictureUv, kMipBias), secondShare);
#endif
#ifdef STRAIGHT
  texel.rgb *= texel.a;
#endif
  result *= texel;
#endif
#ifdef GRADED
  result = Grade(result);
#endif
#ifdef MASKED
  result *= texture(mask, maskUv).a;
#endif
}
)";

// Compile errors are not read here; a shader that failed to compile makes the link fail, which the
// constructor checks. Deleting the shader only marks it, and it lives on while attached to the
// program.
void Attach(GLuint program, GLenum stage, const std::string& source) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);
}

}  // namespace

Program::Program(Variant variant) : _name(glCreateProgram()) {
  // The version directive has to come before everything else in the source, so it opens the header
  // and not the shader texts.
  std::string header = "#version 300 es\n";
  if (variant.sampling != Sampling::None) header += "#define SAMPLED\n";
  if (variant.sampling == Sampling::Straight) header += "#define STRAIGHT\n";
  if (variant.sampling == Sampling::Paired) header += "#define PAIRED\n";
  if (variant.isMasked) header += "#define MASKED\n";
  if (variant.isGraded) header += "#define GRADED\n";
  Attach(_name, GL_VERTEX_SHADER, header + kVertexShader);
  Attach(_name, GL_FRAGMENT_SHADER, header + kFragmentShader);
  glLinkProgram(_name);

  GLint isLinked = GL_FALSE;
  glGetProgramiv(_name, GL_LINK_STATUS, &isLinked);
  if (!isLinked) {
    char log[512] = "";
    glGetProgramInfoLog(_name, sizeof log, nullptr, log);
    // The destructor does not run for an object whose constructor throws, so the name is deleted
    // by hand, after its log has been read.
    glDeleteProgram(_name);
    throw base::Error(std::string("the graphics driver refuses the shader: ") + log);
  }

  // A uniform that the variant does not use may have the location -1, which glUniform calls
  // ignore. So Use can set the mask area and columns without knowing the variant.
  _view = glGetUniformLocation(_name, "view");
  _maskArea = glGetUniformLocation(_name, "maskArea");
  _pictureColumns = glGetUniformLocation(_name, "pictureColumns");
  _grade[0] = glGetUniformLocation(_name, "gradeMultiply");
  _grade[1] = glGetUniformLocation(_name, "gradeOverlay");
  _grade[2] = glGetUniformLocation(_name, "gradeAdd");
  // glUniform calls act on the program in use. The sampler units are part of the program's own
  // state and stay set when another program takes over.
  glUseProgram(_name);
  glUniform1i(glGetUniformLocation(_name, "picture"), kPictureUnit);
  glUniform1i(glGetUniformLocation(_name, "secondPicture"), kSecondPictureUnit);
  glUniform1i(glGetUniformLocation(_name, "mask"), kMaskUnit);
}

Program::~Program() {
  glDeleteProgram(_name);
}

void Program::Use(const Rect& view, const Rect& maskArea, ColumnMap columns) const {
  glUseProgram(_name);
  glUniform4f(_view, view.x, view.y, view.width, view.height);
  glUniform4f(_maskArea, maskArea.x, maskArea.y, maskArea.width, maskArea.height);
  glUniform2f(_pictureColumns, columns.scale, columns.offset);
}

void Program::SetGrade(const ColorGrade& grade) const {
  // The order must match that of the locations in _grade, as the constructor fills them: multiply,
  // overlay, add.
  const Color colors[] = {grade.multiply, grade.overlay, grade.add};
  for (int index = 0; index < 3; ++index) {
    glUniform4f(_grade[index], colors[index].r, colors[index].g, colors[index].b, colors[index].a);
  }
}

}  // namespace tessaly::engine::gl
