#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <deque>
#include <limits>
#include <map>
#include <unordered_map>
#include <unordered_set>

#include "base/memory.h"
#include "base/ref.h"
#include "base/tasks.h"
#include "engine/rendering/drawing_plan.h"
#include "engine/rendering/gl/gl_program.h"
#include "engine/rendering/gl/gl_texture.h"
#include "engine/rendering/renderer.h"
#include "engine/rendering/sampled_columns.h"
#include "engine/rendering/screen_damage.h"
#include "engine/rendering/still_layers.h"
#include "engine/scene/time.h"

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

/// Into the bound vertex array.
void SetVertexAttributes(GLuint vertices) {
  glBindBuffer(GL_ARRAY_BUFFER, vertices);
  SetAttribute(Program::kPosition, 2, GL_FLOAT, offsetof(Vertex, position));
  SetAttribute(Program::kUv, 2, GL_FLOAT, offsetof(Vertex, uv));
  SetAttribute(Program::kColor, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
}

template <class T>
void Fill(GLenum target, GLuint buffer, const std::vector<T>& items) {
  glBindBuffer(target, buffer);
  glBufferData(target, std::span(items).size_bytes(), items.data(), GL_STREAM_DRAW);
}

/// The texels that one pixel step crosses, over the triangles of a batch that draw a texture: the most, as the driver
/// reckons it, and the least, as a driver that estimates it from the larger of its two coordinates may.
struct TexelSteps {
  float most = 0;
  float least = std::numeric_limits<float>::infinity();
};

TexelSteps TexelStepsOf(const DrawingPlan& plan, const DrawingPlan::Batch& batch, const Texture& texture) {
  TexelSteps steps;
  const Vec2 size = texture.Size();
  for (std::uint32_t index = batch.firstIndex; index + 3 <= batch.firstIndex + batch.indexCount; index += 3) {
    const Vertex& a = plan.vertices[plan.indices[index]];
    const Vertex& b = plan.vertices[plan.indices[index + 1]];
    const Vertex& c = plan.vertices[plan.indices[index + 2]];
    const Vec2 p1 = b.position - a.position;
    const Vec2 p2 = c.position - a.position;
    const float determinant = p1.x * p2.y - p1.y * p2.x;
    if (std::abs(determinant) < 1e-6f) continue;
    const Vec2 t1{(b.uv.x - a.uv.x) * size.x, (b.uv.y - a.uv.y) * size.y};
    const Vec2 t2{(c.uv.x - a.uv.x) * size.x, (c.uv.y - a.uv.y) * size.y};
    // The texels per pixel along x and along y: the columns of the map from screen to texture.
    const Vec2 alongX{(t1.x * p2.y - t2.x * p1.y) / determinant, (t1.y * p2.y - t2.y * p1.y) / determinant};
    const Vec2 alongY{(t2.x * p1.x - t1.x * p2.x) / determinant, (t2.y * p1.x - t1.y * p2.x) / determinant};
    const float step = std::max(alongX.x * alongX.x + alongX.y * alongX.y, alongY.x * alongY.x + alongY.y * alongY.y);
    steps.most = std::max(steps.most, std::sqrt(step));
    steps.least = std::min(steps.least,
                           std::max({std::abs(alongX.x), std::abs(alongX.y), std::abs(alongY.x), std::abs(alongY.y)}));
  }
  return steps;
}

/// Whether the batch shrinks the texture so far that the shader would sample a smaller mip level. The margin keeps
/// the rounding of a driver that estimates it on the safe side: below it, level 0 alone draws the same pixels as a
/// whole chain.
bool IsDrawnSmall(const TexelSteps& steps) {
  constexpr float kLargestTexelStep = 1.23f;  // 2 to the power of 0.3, where the shader's bias is -0.4
  return steps.most > kLargestTexelStep;
}

/// How many of a picture's largest mip levels the shader never samples where it is drawn with those steps, so that
/// its copy may leave them out: a picture can be decoded again, should it later be drawn larger.
int LevelsNeverSampled(const Texture& texture, const TexelSteps& steps) {
  constexpr int kMost = 2;
  // The shader takes the level nearest to the step's logarithm less 0.4, or, trilinear, the two around it; the margin
  // keeps the rounding of the driver's logarithm on the safe side.
  constexpr float kMargin = 1.05f;
  const bool isTrilinear = texture.GetFilterMode() == FilterMode::Trilinear;
  const float firstLevelLeft = (isTrilinear ? 1.32f : 0.933f) * kMargin;  // 2 to the power of 0.4, or of -0.1
  if (!texture.KeepsItsFile() || !texture.WantsGeneratedMips() || texture.GetFilterMode() == FilterMode::Point ||
      !std::isfinite(steps.least)) {
    return 0;
  }
  int levels = 0;
  while (levels < kMost && steps.least >= firstLevelLeft * static_cast<float>(2 << levels)) ++levels;
  return levels;
}

bool HoldsEveryColumn(const gl::TextureCopy& copy, const Texture& texture) {
  return copy.Columns().Width() == texture.Width();
}

/// `view` is what the target shows, in the vertices' pixels.
gl::TextureCopy& BindForDrawing(const DrawingPlan& plan, const DrawingPlan::Batch& batch, Texture& texture,
                                const Rect& view) {
  const auto* copy = static_cast<const gl::TextureCopy*>(texture.GetDeviceCopy().get());
  // A copy of some columns serves a picture drawn alone and inside them; anything else has the whole picture now.
  if (copy && !HoldsEveryColumn(*copy, texture) &&
      (batch.secondTexture || !copy->Columns().Encloses(SampledColumns(plan, batch, texture, view)))) {
    texture.GetDeviceCopy().reset();
    copy = nullptr;
  }
  const bool mayLackMips = texture.WantsGeneratedMips() && (!copy || !copy->HasMips());
  return gl::TextureCopy::Bind(texture, mayLackMips && IsDrawnSmall(TexelStepsOf(plan, batch, texture)));
}

/// Nothing when the driver cannot draw one of them.
std::optional<Program::Sampling> BindTextures(const DrawingPlan& plan, const DrawingPlan::Batch& batch,
                                              const Rect& view) {
  using enum Program::Sampling;
  if (!batch.texture) return None;
  if (!BindForDrawing(plan, batch, *batch.texture, view).IsDrawable()) return std::nullopt;
  if (!batch.secondTexture) return IsCompressed(batch.texture->Format()) ? Straight : Premultiplied;
  glActiveTexture(GL_TEXTURE0 + Program::kSecondPictureUnit);
  const bool isDrawable = BindForDrawing(plan, batch, *batch.secondTexture, view).IsDrawable();
  glActiveTexture(GL_TEXTURE0 + Program::kPictureUnit);
  return isDrawable ? std::optional(Paired) : std::nullopt;
}

class GlRenderer final : public Renderer {
 public:
  GlRenderer(bool isScreenKept, std::chrono::milliseconds longestHold)
      : _isScreenKept(isScreenKept), _longestHold(longestHold) {
    // The copies of the still layers take no second picture.
    glBindVertexArray(_copyArray);
    SetVertexAttributes(_copyVertices);
    glBindVertexArray(_vertexArray);
    SetVertexAttributes(_vertices);
    glBindBuffer(GL_ARRAY_BUFFER, _textureChoices);
    glEnableVertexAttribArray(Program::kTakesSecond);
    glVertexAttribPointer(Program::kTakesSecond, 1, GL_UNSIGNED_BYTE, GL_FALSE, 0, nullptr);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glDisable(GL_DITHER);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // A driver that cannot run the shader should say so now, not in every frame.
    ProgramFor({Program::Sampling::Premultiplied, false});
  }

  bool DrawToScreen(const DrawingPlan& plan, Vec2 corner) override {
    CountUses(plan, _shownPictures);
    _shownFrame = Time::FrameCount();
    MakeSamplingCode();
    if (!BringInPictures(plan)) return false;
    Prepare(plan);
    std::optional<ScreenDamage::Area> damage = DamageOf(plan, corner);
    const bool isAnyDrawn = !damage || !damage->empty();
    const StillLayers::Choice still = isAnyDrawn ? ChooseStillLayers(plan, damage.has_value()) : StillLayers::Choice{};
    if (!_isScreenKept) damage.reset();
    SplitAt(plan, still.count);
    if (still.isNew) DrawStillLayers(plan);
    const std::vector<DrawingPlan::Batch>& drawn = still.count > 0 ? _movingBatches : plan.batches;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(corner.x, corner.y, plan.size.x, plan.size.y);
    if (!damage) {
      if (corner != Vec2{}) Clear(kSurround);
      damage = ScreenDamage::Area{Rect::FromCorners({}, plan.size)};
    }
    DrawParts(plan, drawn, still.count > 0, *damage, corner);
    _hasShown = true;
    return true;
  }

  void ForgetScreen() override {
    _damage.Forget();
    _stillLayers.Forget();
    _hasShown = false;
  }

  /// Draws nothing where the texture holds what the plan would draw, as when a camera films the same still picture
  /// again: its pixels, and so the screen where it shows, stay as they are.
  void DrawToTexture(const DrawingPlan& plan, Texture& target) override {
    Film& film = FilmOf(target);
    CountUses(plan, film.pictures);
    film.frame = Time::FrameCount();
    if (gl::TextureCopy::BindAsTarget(target).Revision() != film.revision) film.damage.Forget();
    const std::optional<ScreenDamage::Area> damage = DamageOf(film.damage, plan);
    if (damage && damage->empty()) return;
    gl::TextureCopy& copy = gl::TextureCopy::Bind(target);
    copy.CountChange();
    film.revision = copy.Revision();
    DrawTopRowFirst(plan, copy.Name());
    Untarget();
    if (!copy.HasMips()) return;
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

  /// A picture is let go of once both a second of the application's clock and a run of frames have passed since it
  /// was last drawn: a picture that blinks, or that a pop-up hides for a moment, keeps its copy, and one long frame
  /// lets go of nothing that the frame before drew. Not much longer, since a screen that opens over the menu would
  /// hold the menu's pictures beside its own for as long. What the window shows is in use however long it stays still,
  /// and so are the films made for it.
  bool LetGoOfUnusedPictures() override {
    const Use now{.time = Time::Real(), .frame = Time::FrameCount()};
    std::erase_if(_uses, [](const auto& use) { return !use.second.texture || !use.second.texture->GetDeviceCopy(); });
    if (std::ranges::none_of(_uses, [&](const auto& use) { return IsUnused(use.second, now); })) return false;
    std::unordered_set<const Texture*> shown(_shownPictures.begin(), _shownPictures.end());
    for (const auto& [target, film] : _films) {
      if (film.target && film.frame == _shownFrame) shown.insert(film.pictures.begin(), film.pictures.end());
    }
    bool hasLetGo = false;
    for (auto entry = _uses.begin(); entry != _uses.end();) {
      Use& use = entry->second;
      if (shown.contains(use.texture.Get())) use = {use.texture, now.time, now.frame};
      if (!IsUnused(use, now)) {
        ++entry;
        continue;
      }
      use.texture->GetDeviceCopy().reset();
      use.texture->ReleasePixels();
      hasLetGo = true;
      entry = _uses.erase(entry);
    }
    return hasLetGo;
  }

 private:
  /// When the application's clock and frames last saw a picture drawn. Only pictures that can be decoded again from
  /// their files are counted: the rest keep their copies for as long as they live.
  struct Use {
    base::Ref<Texture> texture;
    double time = 0;
    std::int64_t frame = 0;
  };

  static bool IsUnused(const Use& use, const Use& now) {
    constexpr double kUnusedSeconds = 1;
    constexpr std::int64_t kUnusedFrames = 30;
    return now.time - use.time >= kUnusedSeconds && now.frame - use.frame >= kUnusedFrames;
  }

  /// Notes the plan's pictures as drawn now, and lists them in `pictures`, which held those of the plan before it:
  /// however long that one stayed still, its pictures were in use until now.
  void CountUses(const DrawingPlan& plan, std::vector<const Texture*>& pictures) {
    const Use now{.time = Time::Real(), .frame = Time::FrameCount()};
    for (const Texture* texture : pictures) {
      const auto use = _uses.find(texture);
      if (use != _uses.end() && use->second.texture == texture)
        use->second = {use->second.texture, now.time, now.frame};
    }
    pictures.clear();
    const auto count = [&](const std::vector<DrawingPlan::Batch>& batches) {
      for (const DrawingPlan::Batch& batch : batches) {
        for (Texture* texture : {batch.texture, batch.secondTexture}) {
          if (!texture || !texture->KeepsItsFile()) continue;
          _uses[texture] = {texture, now.time, now.frame};
          pictures.push_back(texture);
        }
      }
    };
    count(plan.batches);
    for (const DrawingPlan::Mask& mask : plan.masks) count(mask.batches);
  }

  /// Hands over the triangles, and draws the masks.
  void Prepare(const DrawingPlan& plan) {
    Fill(GL_ARRAY_BUFFER, _vertices, plan.vertices);
    Fill(GL_ARRAY_BUFFER, _textureChoices, plan.takesSecondTexture);
    Fill(GL_ELEMENT_ARRAY_BUFFER, _indices, plan.indices);

    if (_maskSheets.size() < plan.masks.size()) _maskSheets.resize(plan.masks.size());
    for (std::size_t index = 0; index < plan.masks.size(); ++index) {
      const DrawingPlan::Mask& mask = plan.masks[index];
      _maskSheets[index].Reserve(mask.bounds.Size());
      Target(_maskSheets[index].Name(), mask.bounds.Size());
      Clear(Color::Clear());
      Draw(plan, mask.batches, mask.bounds);
    }
  }

  /// Where a window that keeps its pixels must be drawn again, or nothing for all of it. Filling pixels is most of
  /// what a frame costs a driver that draws in software. A window that does not keep them is compared all the same,
  /// for the layers that stay still.
  std::optional<ScreenDamage::Area> DamageOf(const DrawingPlan& plan, Vec2 corner) {
    if (std::exchange(_shownCorner, corner) != corner) _damage.Forget();
    return DamageOf(_damage, plan);
  }

  /// Copying pixels from a sheet gives what drawing them again would only where the window holds as many bits.
  static bool CanCopyToScreen() {
    GLint bits[3] = {};
    GLint samples = 0;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glGetIntegerv(GL_RED_BITS, &bits[0]);
    glGetIntegerv(GL_GREEN_BITS, &bits[1]);
    glGetIntegerv(GL_BLUE_BITS, &bits[2]);
    glGetIntegerv(GL_SAMPLE_BUFFERS, &samples);
    return bits[0] == 8 && bits[1] == 8 && bits[2] == 8 && samples == 0;
  }

  StillLayers::Choice ChooseStillLayers(const DrawingPlan& plan, bool isCompared) {
    if (!_canCopyToScreen) return {};
    return _stillLayers.Next(plan, isCompared ? std::optional(_damage.SameLeadingTriangles()) : std::nullopt);
  }

  /// Parts the batches into those of the first `count` triangles and those after, cutting the one that they end in.
  void SplitAt(const DrawingPlan& plan, std::size_t count) {
    _stillBatches.clear();
    _movingBatches.clear();
    if (count == 0) return;
    std::size_t passed = 0;
    for (const DrawingPlan::Batch& batch : plan.batches) {
      const std::size_t triangles = batch.indexCount / 3;
      const std::size_t still = std::min(triangles, count - std::min(count, passed));
      passed += triangles;
      if (still > 0) {
        DrawingPlan::Batch& part = _stillBatches.emplace_back(batch);
        part.indexCount = static_cast<std::uint32_t>(still * 3);
      }
      if (still < triangles) {
        DrawingPlan::Batch& part = _movingBatches.emplace_back(batch);
        part.firstIndex += static_cast<std::uint32_t>(still * 3);
        part.indexCount -= static_cast<std::uint32_t>(still * 3);
      }
    }
  }

  void DrawStillLayers(const DrawingPlan& plan) {
    _stillSheet.Reserve(plan.size);
    Target(_stillSheet.Name(), plan.size);
    Clear(plan.background);
    Draw(plan, _stillBatches, Rect::FromCorners({}, plan.size));
  }

  /// Into the window, whose framebuffer is bound, in one pass: in each part in turn, the still layers or the
  /// background, and then what moves over them.
  void DrawParts(const DrawingPlan& plan, const std::vector<DrawingPlan::Batch>& batches, bool hasStillLayers,
                 const ScreenDamage::Area& parts, Vec2 corner) {
    if (parts.empty()) return;
    AwaitQueuedDrawing();
    if (hasStillLayers) PrepareStillLayerCopies(parts);
    glEnable(GL_SCISSOR_TEST);
    for (std::size_t part = 0; part < parts.size(); ++part) {
      glScissor(corner.x + parts[part].x, corner.y + parts[part].y, parts[part].width, parts[part].height);
      if (hasStillLayers) {
        CopyStillLayers(plan, part);
      } else {
        Clear(plan.background);
      }
      DrawBatches(plan, batches, Rect::FromCorners({}, plan.size));
    }
    _isDrawingQueued = true;
    glDisable(GL_SCISSOR_TEST);
  }

  /// The still layers are drawn from their sheet, pixel for pixel, rather than copied between framebuffers, which the
  /// driver would queue as passes of their own: one more for each part, to wait for before the pass that draws over
  /// them. This hands over a square for each part.
  void PrepareStillLayerCopies(const ScreenDamage::Area& parts) {
    const Color32 white{255, 255, 255, 255};
    const Vec2 sheet = _stillSheet.Size();
    std::vector<Vertex> corners;
    std::vector<std::uint32_t> indices;
    for (const Rect& part : parts) {
      const auto first = static_cast<std::uint32_t>(corners.size());
      for (const Vec2 point : {part.Min(), Vec2{part.Max().x, part.y}, Vec2{part.x, part.Max().y}, part.Max()}) {
        // The sheet holds its bottom row first, as the window does.
        corners.push_back({point, {point.x / sheet.x, 1 - point.y / sheet.y}, white});
      }
      indices.insert(indices.end(), {first, first + 1, first + 2, first + 1, first + 3, first + 2});
    }
    glBindVertexArray(_copyArray);
    Fill(GL_ARRAY_BUFFER, _copyVertices, corners);
    Fill(GL_ELEMENT_ARRAY_BUFFER, _copyIndices, indices);
    glBindVertexArray(_vertexArray);
  }

  /// Into the scissored part of the window.
  void CopyStillLayers(const DrawingPlan& plan, std::size_t part) {
    const Rect view = Rect::FromCorners({}, plan.size);
    ProgramFor({Program::Sampling::Premultiplied, false}).Use(view, view);
    glBindVertexArray(_copyArray);
    glBindTexture(GL_TEXTURE_2D, _stillSheet.Name());
    glDisable(GL_BLEND);
    glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_INT, reinterpret_cast<void*>(part * 6 * sizeof(std::uint32_t)));
    glEnable(GL_BLEND);
    glBindVertexArray(_vertexArray);
  }

  /// A driver that draws in software makes its code for each way of sampling a picture, and for making mip levels,
  /// when first asked, which would hold up the frame that first shows a screen of new pictures by a tenth of a second
  /// or more. It is asked ahead for what nearly every picture takes, in each `PixelForm`, with mip levels or not:
  /// one way in each of the frames after the first, so that the first comes no later.
  void MakeSamplingCode() {
    constexpr int kWays = 6;
    if (!_hasShown || _madeSamplingWays == kWays) return;
    const int way = _madeSamplingWays++;
    gl::Sheet target;
    target.Reserve({1, 1});
    Target(target.Name(), {1, 1});
    const Color32 white{255, 255, 255, 255};
    Fill(GL_ARRAY_BUFFER, _vertices,
         std::vector<Vertex>{{{0, 0}, {0, 0}, white}, {{1, 0}, {1, 0}, white}, {{0, 1}, {0, 1}, white}});
    Fill(GL_ARRAY_BUFFER, _textureChoices, std::vector<std::uint8_t>(3));
    Fill(GL_ELEMENT_ARRAY_BUFFER, _indices, std::vector<std::uint32_t>{0, 1, 2});
    ProgramFor({Program::Sampling::Premultiplied, false}).Use({0, 0, 1, 1}, {0, 0, 1, 1});
    // In colour, as opacity, and as shades of grey, the most used first.
    const int form = way / 2;
    const Texture picture(Picture::Filled(8, 8, form == 2 ? Color32{128, 128, 128, 255} : white));
    const gl::TextureCopy copy(picture, /*withMips=*/way % 2 == 1, /*mayNarrow=*/form > 0);
    glBindTexture(GL_TEXTURE_2D, copy.Name());
    glDrawElements(GL_TRIANGLES, 3, GL_UNSIGNED_INT, nullptr);
    glFinish();
  }

  /// A picture that the frame draws, on its way to the driver.
  struct Arriving {
    Texture* texture;
    bool isDrawnSmall = false;
    int leftOutLevels = std::numeric_limits<int>::max();
    /// The columns that show.
    ColumnSpan columns;
    /// Drawn with a second picture, which takes the same coordinates.
    bool isPaired = false;

    /// Whether the texture's copy draws what the frame shows of it as well as a new one would.
    bool IsServedBy(const gl::TextureCopy* copy) const {
      return copy && copy->IsFilled() && copy->LeftOutLevels() <= leftOutLevels && (copy->HasMips() || !isDrawnSmall) &&
             copy->Columns().Encloses(columns) && (!isPaired || HoldsEveryColumn(*copy, *texture));
    }
  };

  /// Hands the driver the pictures that the plan draws for the first time a few megabytes a frame, each once a worker
  /// has decoded it, so that no frame waits for a whole large one. False while some are still on their way: the window
  /// then goes on showing what it showed, for a few frames at most. A window that shows nothing yet is drawn at once.
  bool BringInPictures(const DrawingPlan& plan) {
    // About 8 ms of a driver that draws in software, which takes 17 MB of pixels in some 35 ms.
    constexpr std::size_t kBytesAFrame = std::size_t{4} << 20;
    const auto now = std::chrono::steady_clock::now();
    if (!_hasShown || (_heldSince && now - *_heldSince >= _longestHold)) {
      _heldSince.reset();
      return true;
    }
    // Each picture once, with mip levels where any of its batches draws it small, leaving out the levels that none
    // samples, and of a large one the columns that none shows. One whose copy left out a level that a batch now
    // samples, or columns that now show, comes in again.
    _arriving.clear();
    const Rect screen = Rect::FromCorners({}, plan.size);
    for (const DrawingPlan::Batch& batch : plan.batches) {
      for (Texture* texture : {batch.texture, batch.secondTexture}) {
        const auto* copy = texture ? static_cast<const gl::TextureCopy*>(texture->GetDeviceCopy().get()) : nullptr;
        if (!texture || (copy && copy->IsFilled() && copy->LeftOutLevels() == 0 && HoldsEveryColumn(*copy, *texture) &&
                         (copy->HasMips() || !texture->WantsGeneratedMips()))) {
          continue;
        }
        auto arriving = std::ranges::find(_arriving, texture, &Arriving::texture);
        if (arriving == _arriving.end()) arriving = _arriving.insert(arriving, {texture});
        const TexelSteps steps = TexelStepsOf(plan, batch, *texture);
        arriving->isDrawnSmall = arriving->isDrawnSmall || (texture->WantsGeneratedMips() && IsDrawnSmall(steps));
        arriving->leftOutLevels = std::min(arriving->leftOutLevels, LevelsNeverSampled(*texture, steps));
        arriving->columns = arriving->columns.JoinedWith(SampledColumns(plan, batch, *texture, screen));
        arriving->isPaired = arriving->isPaired || batch.secondTexture;
      }
    }
    std::erase_if(_arriving, [](const Arriving& arriving) {
      return arriving.IsServedBy(static_cast<const gl::TextureCopy*>(arriving.texture->GetDeviceCopy().get()));
    });
    std::size_t budget = kBytesAFrame;
    bool isReady = true;
    for (const Arriving& arriving : _arriving) {
      if (!BringIn(arriving, budget)) isReady = false;
    }
    _broughtIn += kBytesAFrame - budget;
    if (isReady) {
      _heldSince.reset();
      GiveBackDecodingsMemory();
    } else if (!_heldSince) {
      _heldSince = now;
    }
    return isReady;
  }

  /// Once a screen's pictures have come in, their decoding has freed several times their size in blocks between those
  /// that stay, which the heap keeps unless asked; a worker asks, since that takes a few milliseconds.
  void GiveBackDecodingsMemory() {
    constexpr std::size_t kWorthGivingBack = std::size_t{8} << 20;
    if (_broughtIn < kWorthGivingBack) return;
    _broughtIn = 0;
    base::RunTask([] { base::GiveBackFreedMemory(); });
  }

  /// Takes the next step of one picture within the budget; true once it can be drawn without waiting.
  static bool BringIn(const Arriving& arriving, std::size_t& budget) {
    Texture& texture = *arriving.texture;
    const bool isDrawnSmall = arriving.isDrawnSmall;
    auto* copy = static_cast<gl::TextureCopy*>(texture.GetDeviceCopy().get());
    const bool lacksColumns = copy && (!copy->Columns().Encloses(arriving.columns) ||
                                       (arriving.isPaired && !HoldsEveryColumn(*copy, texture)));
    if (!copy || copy->LeftOutLevels() > arriving.leftOutLevels || lacksColumns) {
      texture.StartDecoding();
      if (texture.IsDecoding()) return false;
      if (!gl::TextureCopy::CanFillInPieces(texture)) return true;
      if (budget == 0) return false;
      // One whose copy lacked columns that came to show comes in whole, so that a picture drawn here and there does
      // not come in again at each move.
      const std::optional<ColumnSpan> columns =
          arriving.isPaired || lacksColumns
              ? std::nullopt
              : std::optional(gl::TextureCopy::ColumnsToHold(texture, arriving.columns, arriving.leftOutLevels));
      copy = &gl::TextureCopy::BeginInPieces(texture, isDrawnSmall, arriving.leftOutLevels, columns);
    }
    if (!copy->FillMore(texture, budget)) return false;
    if (!isDrawnSmall || copy->HasMips()) return true;
    // A picture already drawn at its size gets the driver's mip levels, which take as long as filling it.
    if (budget == 0) return false;
    budget -= std::min(budget, LevelByteCount(texture.Format(), texture.Width(), texture.Height()));
    gl::TextureCopy::Bind(texture, /*drawnSmall=*/true);
    return true;
  }

  static std::optional<ScreenDamage::Area> DamageOf(ScreenDamage& damage, const DrawingPlan& plan) {
    // The textures are brought up to date first, so that a change to their pixels is seen. Pictures drawn for the
    // first time are decoded side by side.
    for (const DrawingPlan::Batch& batch : plan.batches) {
      for (Texture* texture : {batch.texture, batch.secondTexture}) {
        if (texture && !texture->GetDeviceCopy()) texture->StartDecoding();
      }
    }
    for (const DrawingPlan::Batch& batch : plan.batches) {
      for (Texture* texture : {batch.texture, batch.secondTexture}) {
        if (texture) BindForDrawing(plan, batch, *texture, Rect::FromCorners({}, plan.size));
      }
    }
    return damage.Compare(plan, [](Texture& texture) {
      return static_cast<const gl::TextureCopy&>(*texture.GetDeviceCopy()).Revision();
    });
  }

  /// What this renderer last drew into a texture.
  struct Film {
    base::Ref<Texture> target;
    ScreenDamage damage;
    /// The texture's, just after that drawing.
    std::uint64_t revision = 0;
    /// The pictures of the plan it was last given, and in which frame.
    std::vector<const Texture*> pictures;
    std::int64_t frame = -1;
  };

  /// Forgets the films of textures that are gone.
  Film& FilmOf(Texture& target) {
    std::erase_if(_films, [](const auto& film) { return !film.second.target; });
    Film& film = _films[&target];
    if (film.target != &target) film = {.target = &target};
    return film;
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

  /// Takes the texture off the bound framebuffer. Deleting a texture detaches it only from the framebuffers bound at
  /// that moment: one attached to another would keep its storage in the driver for as long as it stayed attached.
  static void Untarget() { glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0); }

  /// A driver that draws in software queues each pass, and each copy between framebuffers, and holds the pictures that
  /// a queued pass sampled until it takes that place in its queue again. It takes the first free place, so a place
  /// deeper than later frames reach kept what it held: a picture freed after a frame of many passes stayed in the
  /// driver through any number of frames of fewer. Waiting for what was queued before each pass that draws pictures
  /// keeps those passes at the head of the queue, where the next one lets go of what the last one held.
  void AwaitQueuedDrawing() {
    if (std::exchange(_isDrawingQueued, false)) glFinish();
  }

  void Draw(const DrawingPlan& plan, const std::vector<DrawingPlan::Batch>& batches, const Rect& view) {
    AwaitQueuedDrawing();
    DrawBatches(plan, batches, view);
    _isDrawingQueued = true;
  }

  /// Into the pass that the driver is given now.
  void DrawBatches(const DrawingPlan& plan, const std::vector<DrawingPlan::Batch>& batches, const Rect& view) {
    for (const DrawingPlan::Batch& batch : batches) {
      const std::optional<Program::Sampling> sampling = BindTextures(plan, batch, view);
      if (!sampling) continue;
      const Program::Variant variant{*sampling, batch.mask != kNoMask, batch.grade.has_value()};
      const Program& program = ProgramFor(variant);
      const auto* copy =
          batch.texture ? static_cast<const gl::TextureCopy*>(batch.texture->GetDeviceCopy().get()) : nullptr;
      program.Use(view, variant.isMasked ? BindMask(plan, batch.mask) : view,
                  copy ? copy->MapOfColumns() : gl::ColumnMap{});
      if (batch.grade) program.SetGrade(*batch.grade);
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
  gl::Buffer _textureChoices;
  gl::Buffer _indices;
  gl::Framebuffer _framebuffer;
  std::deque<gl::Sheet> _maskSheets;
  std::map<Program::Variant, Program> _programs;
  const bool _isScreenKept;
  const bool _canCopyToScreen = CanCopyToScreen();
  ScreenDamage _damage;
  StillLayers _stillLayers;
  gl::Sheet _stillSheet;
  gl::VertexArray _copyArray;
  gl::Buffer _copyVertices;
  gl::Buffer _copyIndices;
  /// The plan's batches split where the still layers end.
  std::vector<DrawingPlan::Batch> _stillBatches;
  std::vector<DrawingPlan::Batch> _movingBatches;
  /// Whether the window holds a picture of ours.
  bool _hasShown = false;
  /// Whether the driver may still be drawing what was given since it was last waited for.
  bool _isDrawingQueued = false;
  int _madeSamplingWays = 0;
  std::chrono::milliseconds _longestHold;
  /// Since when the window has gone on showing an older plan while pictures came in.
  std::optional<std::chrono::steady_clock::time_point> _heldSince;
  /// The pictures of the plan that are not ready to draw, in the order first drawn, and whether any batch draws them
  /// small.
  std::vector<Arriving> _arriving;
  /// The bytes of pictures handed to the driver since the heap last gave back what it held free.
  std::size_t _broughtIn = 0;
  Vec2 _shownCorner;
  std::map<const Texture*, Film> _films;
  std::unordered_map<const Texture*, Use> _uses;
  /// The pictures of the plan last given for the window, and in which frame.
  std::vector<const Texture*> _shownPictures;
  std::int64_t _shownFrame = -1;
};

}  // namespace

std::unique_ptr<Renderer> MakeGlRenderer(bool isScreenKept, std::chrono::milliseconds longestHold) {
  return std::make_unique<GlRenderer>(isScreenKept, longestHold);
}

}  // namespace tessaly::engine
