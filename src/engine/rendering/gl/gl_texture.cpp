/*
 * Puts a texture's pixels into a GL texture and keeps that copy in step with them. Bind makes the
 * copy on first use, finishes one begun in pieces, adds mips when asked, and uploads changed rows
 * or replaces a copy that cannot hold them. BeginInPieces only makes room, which FillMore then
 * fills band by band within a byte budget. Both constructors run Configure first, since it binds
 * the GL texture and settles the form and levels that the uploads go by.
 */
#include "engine/rendering/gl/gl_texture.h"

#include <GLES2/gl2ext.h>

#include <algorithm>

#include "engine/scene/log.h"

namespace tessaly::engine::gl {
namespace {

/// Any smaller, and the regions of an atlas would run into each other.
constexpr int kSmallestGeneratedLevel = 2;

/// A copy of some columns begins on a multiple of this, which every level halves to a whole column, and ends on one or
/// at the picture's edge.
constexpr int kColumnStep = 64;

// Shared by all copies, so a copy that replaces another gets a new number too, and comparing
// revisions reveals the replacement.
std::uint64_t latestRevision = 0;

GLenum CompressedFormatOf(TextureFormat format) {
  using enum TextureFormat;
  switch (format) {
    case PvrtcRgb2:
      return GL_COMPRESSED_RGB_PVRTC_2BPPV1_IMG;
    case PvrtcRgba2:
      return GL_COMPRESSED_RGBA_PVRTC_2BPPV1_IMG;
    case PvrtcRgb4:
      return GL_COMPRESSED_RGB_PVRTC_4BPPV1_IMG;
    case PvrtcRgba4:
      return GL_COMPRESSED_RGBA_PVRTC_4BPPV1_IMG;
    case Dxt1:
      return GL_COMPRESSED_RGB_S3TC_DXT1_EXT;
    case Dxt5:
      return GL_COMPRESSED_RGBA_S3TC_DXT5_EXT;
    case Bc4:
      return GL_COMPRESSED_RED_RGTC1_EXT;
    case Bc5:
      return GL_COMPRESSED_RED_GREEN_RGTC2_EXT;
    case Bc7:
      return GL_COMPRESSED_RGBA_BPTC_UNORM_EXT;
    case Etc1Rgb:  // A subset of its successor, which every driver has.
    case Etc2Rgb:
      return GL_COMPRESSED_RGB8_ETC2;
    case Etc2Rgba8:
      return GL_COMPRESSED_RGBA8_ETC2_EAC;
    case Etc2Rgba1:
      return GL_COMPRESSED_RGB8_PUNCHTHROUGH_ALPHA1_ETC2;
    case Astc4x4:
      return GL_COMPRESSED_RGBA_ASTC_4x4_KHR;
    case Astc5x5:
      return GL_COMPRESSED_RGBA_ASTC_5x5_KHR;
    case Astc6x6:
      return GL_COMPRESSED_RGBA_ASTC_6x6_KHR;
    case Astc8x8:
      return GL_COMPRESSED_RGBA_ASTC_8x8_KHR;
    case Astc10x10:
      return GL_COMPRESSED_RGBA_ASTC_10x10_KHR;
    case Astc12x12:
      return GL_COMPRESSED_RGBA_ASTC_12x12_KHR;
    // Uncompressed formats end here; UploadLevels asks IsCompressed before it calls this.
    default:
      return GL_NONE;
  }
}

// Expects whole pixels of four bytes, as the loop stops only on meeting the end exactly. The 127
// rounds to the nearest value: a channel of 200 at alpha 128 gives (25600 + 127) / 255 = 100.
base::Bytes Premultiplied(base::ByteView rgba) {
  base::Bytes result(rgba.begin(), rgba.end());
  for (std::uint8_t *pixel = result.data(), *end = pixel + result.size(); pixel != end; pixel += 4) {
    const int alpha = pixel[3];
    if (alpha == 255) continue;
    for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * alpha + 127) / 255;
  }
  return result;
}

/// Each pair of pixels is the bytes Y, U, Y, V, in the video range of BT.601.
base::Bytes FromYuy2(base::ByteView data, int width, int height) {
  base::Bytes rgba;
  const std::size_t rowSize = LevelByteCount(TextureFormat::Yuy2, width, 1);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Two neighbours share one group of four bytes and its U and V, and differ only in luma: x =
      // 3 reads the group at byte 4 and takes its third byte.
      const base::ByteView pair = data.subspan(y * rowSize + x / 2 * 4, 4);
      const float luma = (pair[x % 2 * 2] - 16) / 219.0f;
      const float u = (pair[1] - 128) / 224.0f;
      const float v = (pair[3] - 128) / 224.0f;
      const Color32 color = Color32::From({luma + 1.402f * v, luma - 0.344f * u - 0.714f * v, luma + 1.772f * u, 1});
      rgba.insert(rgba.end(), {color.r, color.g, color.b, color.a});
    }
  }
  return rgba;
}

// Must agree with InternalFormatOf and with the channel count of the form, since the same bytes
// are described by all three.
GLenum LayoutOf(PixelForm form) {
  return form == PixelForm::Opacity ? GL_RED : (form == PixelForm::Grey ? GL_RG : GL_RGBA);
}

GLenum InternalFormatOf(PixelForm form) {
  return form == PixelForm::Opacity ? GL_R8 : (form == PixelForm::Grey ? GL_RG8 : GL_RGBA8);
}

/// Keeps, of each premultiplied pixel, the first `channels` of its grey and its opacity.
base::Bytes GreysAndOpacities(base::ByteView rgba, int channels) {
  const base::Bytes premultiplied = Premultiplied(rgba);
  const std::size_t pixels = rgba.size() / 4;
  base::Bytes result(pixels * channels);
  for (std::size_t pixel = 0; pixel < pixels; ++pixel) {
    // Red stands for the grey. With one channel only the opacity is kept, which loses nothing
    // where the premultiplied grey equals it, as in white pixels.
    if (channels == 2) result[pixel * 2] = premultiplied[pixel * 4];
    result[pixel * channels + channels - 1] = premultiplied[pixel * 4 + 3];
  }
  return result;
}

/// A band of `count` rows of the texture's own pixels, in the form the copy holds.
base::Bytes Converted(TextureFormat format, PixelForm form, base::ByteView band, int width, int count) {
  if (format == TextureFormat::Alpha8) return base::Bytes(band.begin(), band.end());
  if (format == TextureFormat::Yuy2) return FromYuy2(band, width, count);
  return form == PixelForm::Colour ? Premultiplied(band) : GreysAndOpacities(band, ChannelsOf(form));
}

/// Fills `height` rows of an uncompressed level, from `firstRow` down, converting them to `form`.
void UploadRows(TextureFormat format, int level, int width, int firstRow, int height, base::ByteView data,
                PixelForm form) {
  // In bands, so that converting an atlas does not take a second one's worth of memory.
  constexpr int kBandHeight = 16;
  // The data begins at `firstRow`, not at the top of the texture, so `row` counts from zero in it
  // and is shifted only for the driver. A height of 40 goes up as bands of 16, 16 and 8.
  const std::size_t rowSize = LevelByteCount(format, width, 1);
  for (int row = 0; row < height; row += kBandHeight) {
    const int count = std::min(kBandHeight, height - row);
    const base::Bytes pixels = Converted(format, form, data.subspan(row * rowSize, count * rowSize), width, count);
    glTexSubImage2D(GL_TEXTURE_2D, level, 0, firstRow + row, width, count, LayoutOf(form), GL_UNSIGNED_BYTE,
                    pixels.data());
  }
}

void UploadLevels(const Texture& texture, PixelForm form) {
  const TextureFormat format = texture.Format();
  // The levels lie one after another, largest first, so each takes its bytes off the front of what
  // remains.
  base::ByteView rest = texture.Data();
  for (int level = 0; level < texture.MipCount(); ++level) {
    const int width = std::max(texture.Width() >> level, 1);
    const int height = std::max(texture.Height() >> level, 1);
    const base::ByteView data = rest.first(LevelByteCount(format, width, height));
    rest = rest.subspan(data.size());
    if (IsCompressed(format)) {
      // Compressed blocks go up as they are; neither the premultiplying nor `form` applies to
      // them.
      glCompressedTexImage2D(GL_TEXTURE_2D, level, CompressedFormatOf(format), width, height, 0, data.size(),
                             data.data());
    } else {
      // Only makes room; the contents follow in converted bands.
      glTexImage2D(GL_TEXTURE_2D, level, InternalFormatOf(form), width, height, 0, LayoutOf(form), GL_UNSIGNED_BYTE,
                   nullptr);
      UploadRows(format, level, width, 0, height, data, form);
    }
  }
}

/// The next mip level of a band of `height` rows of tightly packed pixels of `channels` bytes, by the mean of each two
/// by two; an odd last row or column is left out, as the driver leaves it out.
base::Bytes Halved(base::ByteView pixels, int width, int height, int channels, int halfHeight) {
  const int halfWidth = std::max(width / 2, 1);
  base::Bytes half(static_cast<std::size_t>(halfWidth) * halfHeight * channels);
  // Clamping repeats the last column or row where a side is one pixel long and has no neighbour to
  // average with.
  const auto at = [&](int x, int y, int channel) {
    return pixels[(static_cast<std::size_t>(std::min(y, height - 1)) * width + std::min(x, width - 1)) * channels +
                  channel];
  };
  for (int y = 0; y < halfHeight; ++y) {
    for (int x = 0; x < halfWidth; ++x) {
      for (int channel = 0; channel < channels; ++channel) {
        const int sum = at(2 * x, 2 * y, channel) + at(2 * x + 1, 2 * y, channel) + at(2 * x, 2 * y + 1, channel) +
                        at(2 * x + 1, 2 * y + 1, channel);
        // Adding 2 rounds to the nearest: a sum of 10 gives 3, not 2. The inputs are
        // premultiplied, so the colour of a transparent pixel does not bleed into its neighbours.
        half[(static_cast<std::size_t>(y) * halfWidth + x) * channels + channel] = (sum + 2) / 4;
      }
    }
  }
  return half;
}

void SetSampling(FilterMode mode, int lastLevel) {
  const GLint larger = mode == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
  const GLint mipped = mode == FilterMode::Trilinear ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
  // Sampling with mips needs every level up to this one to exist, so it must match the levels that
  // are uploaded or generated. It also ends glGenerateMipmap there. All of these settings go to
  // whichever texture is bound.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, lastLevel);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, larger);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, lastLevel > 0 && mode != FilterMode::Point ? mipped : larger);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace

void TextureCopy::CountChange() {
  _revision = ++latestRevision;
}

TextureCopy& TextureCopy::Bind(Texture& texture, bool drawnSmall) {
  auto& copy = texture.GetDeviceCopy();
  // Taken even when a new copy is made: that uploads the whole picture, so the same rows must not
  // go up again at the next call.
  const auto [first, end] = texture.TakeChangedRows();
  if (!copy) {
    // The constructor reads the pixels, so they are released only after it, and it leaves the new
    // GL texture bound.
    copy = std::make_unique<TextureCopy>(texture, drawnSmall);
    texture.ReleasePixels();
    return static_cast<TextureCopy&>(*copy);
  }

  auto& existing = static_cast<TextureCopy&>(*copy);
  // A copy that is needed now cannot wait for its remaining bands, so the budget is in effect
  // unlimited.
  if (std::size_t all = SIZE_MAX; !existing.IsFilled()) existing.FillMore(texture, all);
  glBindTexture(GL_TEXTURE_2D, existing.Name());
  if (drawnSmall) existing.AddMips(texture);
  if (first < end) {
    const std::size_t rowSize = LevelByteCount(texture.Format(), texture.Width(), 1);
    const base::ByteView rows = texture.Data().subspan(first * rowSize, (end - first) * rowSize);
    // The upload below writes rows of full width into level 0, which a copy with left out levels
    // or columns has no room for. Such a copy is replaced by a whole one. `existing` dies with the
    // assignment, so its mips are asked for first and the result is returned through `copy`.
    if (existing._leftOutLevels > 0 || existing._columns.Width() < texture.Width()) {
      copy = std::make_unique<TextureCopy>(texture, existing.HasMips());
      return static_cast<TextureCopy&>(*copy);
    }
    // A copy of opacities cannot take a row that has gained colour. The replacement may not
    // narrow, so later changes of any colour fit it without another rebuild.
    if (texture.Format() == TextureFormat::Rgba32 &&
        ChannelsOf(NarrowestPixelForm(rows)) > ChannelsOf(existing._form)) {
      copy = std::make_unique<TextureCopy>(texture, existing.HasMips(), /*mayNarrow=*/false);
      return static_cast<TextureCopy&>(*copy);
    }
    existing.CountChange();
    UploadRows(texture.Format(), 0, texture.Width(), first, end - first, rows, existing._form);
    // The smaller levels still show the old rows until they are made again from level 0.
    if (existing.HasMips()) glGenerateMipmap(GL_TEXTURE_2D);
  }
  return existing;
}

TextureCopy& TextureCopy::BindAsTarget(Texture& texture) {
  auto& copy = texture.GetDeviceCopy();
  // Drawing into a narrow form would lose the channels it does not hold, so an Rgba32 texture gets
  // a full colour copy here.
  if (!copy || static_cast<TextureCopy&>(*copy)._form != PixelForm::Colour) {
    const bool hadMips = copy && static_cast<TextureCopy&>(*copy).HasMips();
    // The new copy uploads the whole picture. Left in place, these rows would be uploaded again by
    // Bind, after the pixels have been released.
    texture.TakeChangedRows();
    copy = std::make_unique<TextureCopy>(texture, hadMips, /*mayNarrow=*/false);
    texture.ReleasePixels();
  }
  return Bind(texture);
}

// Works on the bound texture. A copy without mips has no left out levels, so its level 0 has the
// full size to generate from.
void TextureCopy::AddMips(const Texture& texture) {
  if (_hasMips || !_isDrawable || !texture.WantsGeneratedMips() || texture.GetFilterMode() == FilterMode::Point) return;
  _hasMips = true;
  SetSampling(texture.GetFilterMode(), kSmallestGeneratedLevel);
  glGenerateMipmap(GL_TEXTURE_2D);
}

TextureCopy::TextureCopy(const Texture& texture, bool withMips, bool mayNarrow) {
  Configure(texture, withMips, mayNarrow);
  _columns = {0, texture.Width()};
  // The upload here is complete, so the copy counts as filled from the start and FillMore has
  // nothing to do.
  _rows = _filledRows = texture.Height();
  // Clears an earlier error, so that the check after the upload does not blame this texture for
  // it.
  glGetError();
  UploadLevels(texture, _form);
  _isDrawable = glGetError() == GL_NO_ERROR;
  if (!_isDrawable) {
    Log::Warning("The graphics driver cannot draw the texture \"" + texture.Name() + "\"");
  } else if (_hasMips) {
    glGenerateMipmap(GL_TEXTURE_2D);
  }
}

// FillBand cuts out rows and columns by a fixed number of bytes per pixel and makes the smaller
// levels itself. That rules out blocks, pixels in pairs and pictures that bring their own levels.
bool TextureCopy::CanFillInPieces(const Texture& texture) {
  return texture.MipCount() == 1 &&
         (texture.Format() == TextureFormat::Rgba32 || texture.Format() == TextureFormat::Alpha8);
}

// Replaces whatever copy there was. The pixels are not released here, because FillBand reads them
// until the last band is in.
TextureCopy& TextureCopy::BeginInPieces(Texture& texture, bool drawnSmall, int leftOutLevels,
                                        std::optional<ColumnSpan> columns) {
  auto& copy = texture.GetDeviceCopy();
  // Dropped, as filling will read every row anyway.
  texture.TakeChangedRows();
  const ColumnSpan held = columns.value_or(ColumnSpan{0, texture.Width()});
  copy = std::unique_ptr<TextureCopy>(new TextureCopy(texture, drawnSmall, leftOutLevels, held, InPieces{}));
  return static_cast<TextureCopy&>(*copy);
}

ColumnSpan TextureCopy::ColumnsToHold(const Texture& texture, ColumnSpan sampled, int leftOutLevels) {
  // Smoothing reads one column beyond at each level, four of the first at the smallest; the rest is a margin that a
  // small move stays inside.
  constexpr int kMargin = kColumnStep;
  // Less than this saved in the largest level held, and the copy holds every column.
  constexpr std::size_t kLeastSaved = std::size_t{1} << 20;
  const int width = texture.Width();
  const ColumnSpan all{0, width};
  // Where a level does not halve the width evenly, its columns fall elsewhere against the whole picture's.
  if (sampled.IsEmpty() || !texture.KeepsItsFile() || !CanFillInPieces(texture) ||
      width % (1 << kSmallestGeneratedLevel) != 0) {
    return all;
  }
  // Widens by the margin, then outwards to whole steps: columns 1000 to 1500 of 4096 become 896 to
  // 1600.
  const int first = std::max(0, (sampled.first - kMargin) / kColumnStep * kColumnStep);
  const int end = std::min(width, (sampled.end + kMargin + kColumnStep - 1) / kColumnStep * kColumnStep);
  const int left = std::clamp(leftOutLevels, 0, kSmallestGeneratedLevel);
  // Measured at the largest level held, so leaving out levels shrinks the saving. For those 3392
  // spared columns of an Rgba32 picture 1024 high it is about 13.9 million bytes, and the span is
  // kept; with two levels left out it is 868352, below the limit, and all columns are held.
  const std::size_t saved = LevelByteCount(texture.Format(), (width - (end - first)) >> left, texture.Height() >> left);
  return saved < kLeastSaved ? all : ColumnSpan{first, end};
}

ColumnMap TextureCopy::MapOfColumns() const {
  if (_columns.first == 0 && _columns.end == _width) return {};
  // A factor and an offset that take a position across the whole picture to one across the held
  // columns. With 896 to 1600 of 4096 held, column 1000 lies at 1000 / 4096, which becomes (1000 -
  // 896) / 704, about 0.148.
  const float held = static_cast<float>(_columns.Width());
  return {static_cast<float>(_width) / held, -static_cast<float>(_columns.first) / held};
}

TextureCopy::TextureCopy(const Texture& texture, bool withMips, int leftOutLevels, ColumnSpan columns, InPieces) {
  Configure(texture, withMips, /*mayNarrow=*/true, leftOutLevels);
  _columns = columns;
  _rows = texture.Height();
  glGetError();
  for (int level = _leftOutLevels; level <= (_hasMips ? kSmallestGeneratedLevel : 0); ++level) {
    // The first level held becomes the driver's level 0: with one left out, levels 1 and 2 are
    // stored as 0 and 1. The contents stay undefined until FillBand writes them.
    glTexImage2D(GL_TEXTURE_2D, level - _leftOutLevels, InternalFormatOf(_form), std::max(_columns.Width() >> level, 1),
                 std::max(texture.Height() >> level, 1), 0, LayoutOf(_form), GL_UNSIGNED_BYTE, nullptr);
  }
  _isDrawable = glGetError() == GL_NO_ERROR;
  if (!_isDrawable) {
    Log::Warning("The graphics driver cannot draw the texture \"" + texture.Name() + "\"");
    // Counts as filled, so that no bands are sent to storage the driver refused.
    _filledRows = _rows;
  }
}

// Expects a budget in bytes and lowers it by what was sent, so a caller can pass the rest on to
// another texture. Returns whether the copy is complete.
bool TextureCopy::FillMore(Texture& texture, std::size_t& budget) {
  // Whole bands, so that each band of a smaller level starts on a row of its own.
  constexpr int kBandHeight = 16;
  if (IsFilled()) return true;
  glBindTexture(GL_TEXTURE_2D, _name);
  const std::size_t bandSize = LevelByteCount(texture.Format(), _columns.Width(), kBandHeight);
  while (!IsFilled() && budget > 0) {
    const int count = std::min(kBandHeight, _rows - _filledRows);
    FillBand(texture, _filledRows, count);
    _filledRows += count;
    // A band is sent whole while any budget is left, so the last may overshoot, and the minimum
    // keeps the unsigned budget from wrapping. With bands of 65536 bytes, a budget of 100000 sends
    // two and ends at 0.
    budget -= std::min(budget, bandSize);
  }
  if (!IsFilled()) return false;
  texture.ReleasePixels();
  return true;
}

// Uploads one band and, with mips, its share of each smaller level: rows 16 to 31 also give rows 8
// to 15 of level 1 and 4 to 7 of level 2. No band needs its neighbours, as long as bands start on
// multiples of 16.
void TextureCopy::FillBand(const Texture& texture, int first, int count) const {
  const std::size_t rowSize = LevelByteCount(texture.Format(), texture.Width(), 1);
  const base::ByteView band = texture.Data().subspan(first * rowSize, count * rowSize);
  const int width = _columns.Width();
  base::Bytes pixels;
  // Full rows already lie together; otherwise the held columns are first packed, since the
  // conversion and the upload expect no gaps between rows.
  if (width == texture.Width()) {
    pixels = Converted(texture.Format(), _form, band, width, count);
  } else {
    const std::size_t pixelSize = rowSize / texture.Width();
    base::Bytes held;
    held.reserve(pixelSize * width * count);
    for (int row = 0; row < count; ++row) {
      const base::ByteView columns = band.subspan(row * rowSize + _columns.first * pixelSize, width * pixelSize);
      held.insert(held.end(), columns.begin(), columns.end());
    }
    pixels = Converted(texture.Format(), _form, held, width, count);
  }
  const int channels = ChannelsOf(_form);
  int levelWidth = width;
  for (int level = 0;; ++level) {
    // A left out level is still computed, as the next one is made from it, but not uploaded.
    if (level >= _leftOutLevels) {
      glTexSubImage2D(GL_TEXTURE_2D, level - _leftOutLevels, 0, first, levelWidth, count, LayoutOf(_form),
                      GL_UNSIGNED_BYTE, pixels.data());
    }
    if (!_hasMips || level == kSmallestGeneratedLevel) return;
    // The rows of the next level that this band holds all of.
    const int nextFirst = first / 2;
    const int nextCount = std::min(std::max(texture.Height() >> (level + 1), 1) - nextFirst, std::max(count / 2, 1));
    // An odd last row has no place in the next level: row 32 of a picture 33 high would be row 16
    // of a level that has only rows 0 to 15.
    if (nextCount <= 0) return;
    pixels = Halved(pixels, levelWidth, count, channels, nextCount);
    levelWidth = std::max(levelWidth / 2, 1);
    first = nextFirst;
    count = nextCount;
  }
}

void TextureCopy::Configure(const Texture& texture, bool withMips, bool mayNarrow, int leftOutLevels) {
  CountChange();
  _width = texture.Width();
  glBindTexture(GL_TEXTURE_2D, _name);
  // Sampling that reaches smaller levels before the upload has the driver make room for them at once.
  _hasMips = withMips && texture.WantsGeneratedMips() && texture.GetFilterMode() != FilterMode::Point;
  // Levels can be left out only where smaller ones take their place, so without mips this is 0.
  _leftOutLevels = _hasMips ? std::clamp(leftOutLevels, 0, kSmallestGeneratedLevel) : 0;
  // Without generated mips, the levels the texture itself brings set the limit. With both larger
  // levels left out, only one remains and the limit is 0.
  SetSampling(texture.GetFilterMode(), _hasMips ? kSmallestGeneratedLevel - _leftOutLevels : texture.MipCount() - 1);
  // Glyphs and narrow forms are spread over the four channels when sampled.
  if (texture.Format() == TextureFormat::Alpha8) {
    _form = PixelForm::Opacity;
  } else if (mayNarrow && texture.WantsGeneratedMips() && texture.Format() == TextureFormat::Rgba32) {
    // Looks through the pixels, so they must not have been released yet.
    _form = NarrowestPixelForm(texture.Data());
  }
  if (_form == PixelForm::Colour) return;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_RED);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_RED);
  // An opacity of 90 is sampled as 90 in all four channels, which is premultiplied white; a grey
  // of 40 at opacity 90 as 40, 40, 40, 90.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, _form == PixelForm::Grey ? GL_GREEN : GL_RED);
}

// Leaves the sheet bound, whether or not it grows.
void Sheet::Reserve(Vec2 size) {
  glBindTexture(GL_TEXTURE_2D, _name);
  if (size.x <= _size.x && size.y <= _size.y) return;
  // Each side grows by itself and neither shrinks, so sizes that alternate do not allocate each
  // time: 100 by 50, then 50 by 80, makes 100 by 80. Growing discards what the sheet held.
  _size = {std::max(size.x, _size.x), std::max(size.y, _size.y)};
  SetSampling(FilterMode::Point, 0);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _size.x, _size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
}

}  // namespace tessaly::engine::gl
