#include <cstddef>
#include <deque>
#include <map>

#include "engine/rendering/drawing_plan.h"
#include "engine/rendering/gl/gl_program.h"
#include "engine/rendering/gl/gl_texture.h"
#include "engine/rendering/renderer.h"

namespace tessaly::engine {
namespace {

using gl::Program;

/// Fills the window where the device's screen does not.
constexpr Color kSurround = Color::Rgb(0x1B2540);

void Clear(Color color) {
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

void SetAttribute(GLuint attribute, GLint count, GLenum type, std::size_t offset) {
  glEnableVertexAttribArray(attribute);
  glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offset));
}

class GlRenderer final : public Renderer {
 public:
  GlRenderer() {
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
    SetAttribute(Program::kPosition, 2, GL_FLOAT, offsetof(Vertex, position));
    SetAttribute(Program::kUv, 2, GL_FLOAT, offsetof(Vertex, uv));
    SetAttribute(Program::kColor, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glDisable(GL_DITHER);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // A driver that cannot run the shader should say so now, not in every frame.
    ProgramFor({Program::Sampling::Premultiplied, false});
  }

  void DrawToScreen(const DrawingPlan& plan, Vec2 corner) override {
    Prepare(plan);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(corner.x, corner.y, plan.size.x, plan.size.y);
    if (corner != Vec2{}) {
      Clear(kSurround);
      glScissor(corner.x, corner.y, plan.size.x, plan.size.y);
      glEnable(GL_SCISSOR_TEST);
    }
    Clear(plan.background);
    glDisable(GL_SCISSOR_TEST);
    Draw(plan, plan.batches, Rect::FromCorners({}, plan.size));
  }

  void DrawToTexture(const DrawingPlan& plan, Texture& target) override {
    DrawTopRowFirst(plan, gl::TextureCopy::Bind(target).Name());
    if (!target.WantsGeneratedMips()) return;
    gl::TextureCopy::Bind(target);
    glGenerateMipmap(GL_TEXTURE_2D);
  }

  Picture DrawToPicture(const DrawingPlan& plan) override {
    gl::Sheet sheet;
    sheet.Reserve(plan.size);
    DrawTopRowFirst(plan, sheet.Name());
    Picture picture{static_cast<int>(plan.size.x), static_cast<int>(plan.size.y)};
    picture.rgba.resize(LevelByteCount(TextureFormat::Rgba32, picture.width, picture.height));
    glReadPixels(0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.rgba.data());
    return picture;
  }

 private:
  /// Hands over the triangles, and draws the masks.
  void Prepare(const DrawingPlan& plan) {
    glBufferData(GL_ARRAY_BUFFER, std::span(plan.vertices).size_bytes(), plan.vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(plan.indices).size_bytes(), plan.indices.data(), GL_STREAM_DRAW);

    if (_maskSheets.size() < plan.masks.size()) _maskSheets.resize(plan.masks.size());
    for (std::size_t index = 0; index < plan.masks.size(); ++index) {
      const DrawingPlan::Mask& mask = plan.masks[index];
      _maskSheets[index].Reserve(mask.bounds.Size());
      Target(_maskSheets[index].Name(), mask.bounds.Size());
      Clear(Color::Clear());
      Draw(plan, mask.batches, mask.bounds);
    }
  }

  void DrawTopRowFirst(const DrawingPlan& plan, GLuint texture) {
    Prepare(plan);
    Target(texture, plan.size);
    Clear(plan.background);
    Draw(plan, plan.batches, {0, plan.size.y, plan.size.x, -plan.size.y});
  }

  void Target(GLuint texture, Vec2 size) {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    glViewport(0, 0, size.x, size.y);
  }

  void Draw(const DrawingPlan& plan, const std::vector<DrawingPlan::Batch>& batches, const Rect& view) {
    for (const DrawingPlan::Batch& batch : batches) {
      Program::Variant variant{Program::Sampling::None, batch.mask != kNoMask};
      if (batch.texture) {
        if (!gl::TextureCopy::Bind(*batch.texture).IsDrawable()) continue;
        const bool isStraight = IsCompressed(batch.texture->Format());
        variant.sampling = isStraight ? Program::Sampling::Straight : Program::Sampling::Premultiplied;
      }
      ProgramFor(variant).Use(view, variant.isMasked ? BindMask(plan, batch.mask) : view);
      glDrawElements(GL_TRIANGLES, batch.indexCount, GL_UNSIGNED_INT,
                     reinterpret_cast<void*>(batch.firstIndex * sizeof(std::uint32_t)));
    }
  }

  /// Returns the pixels that the mask's sheet lies over.
  Rect BindMask(const DrawingPlan& plan, int mask) {
    glActiveTexture(GL_TEXTURE0 + Program::kMaskUnit);
    glBindTexture(GL_TEXTURE_2D, _maskSheets[mask].Name());
    glActiveTexture(GL_TEXTURE0 + Program::kPictureUnit);
    const Vec2 corner = plan.masks[mask].bounds.Min();
    return Rect::FromCorners(corner, corner + _maskSheets[mask].Size());
  }

  const Program& ProgramFor(Program::Variant variant) { return _programs.try_emplace(variant, variant).first->second; }

  gl::VertexArray _vertexArray;
  gl::Buffer _vertices;
  gl::Buffer _indices;
  gl::Framebuffer _framebuffer;
  std::deque<gl::Sheet> _maskSheets;
  std::map<Program::Variant, Program> _programs;
};

}  // namespace

std::unique_ptr<Renderer> MakeGlRenderer() {
  return std::make_unique<GlRenderer>();
}

}  // namespace tessaly::engine
