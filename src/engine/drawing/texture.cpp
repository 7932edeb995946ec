/*
 * Holds a texture's pixels and fills them from a picture file at once, on a worker, or when they
 * are first read. While a texture has a `Source`, `_data` may be empty, and `Pixels()` fills it
 * from the worker's picture or by decoding the file itself. `ReleasePixels()` can therefore empty
 * it again. Writers go through `PixelsToChange()`, which drops the file, so that changed pixels
 * are not released. A written block is recorded in `_changedRows`, while larger changes drop
 * `_deviceCopy`.
 */
#include "engine/drawing/texture.h"

#include <algorithm>
#include <atomic>
#include <bit>

#include "base/errors.h"
#include "base/tasks.h"
#include "engine/drawing/decoding_queue.h"
#include "engine/scene/log.h"
#include "engine/scene/redraw.h"

namespace tessaly::engine {
namespace {

/// 0 for the formats whose single pixels cannot be addressed.
int BytesPerPixel(TextureFormat format) {
  return format == TextureFormat::Rgba32 ? 4 : (format == TextureFormat::Alpha8 ? 1 : 0);
}

}  // namespace

/// The file that the pixels come from, and a worker's first decoding of it.
struct Texture::Source {
  base::Bytes file;
  /// Done once the first decoding is, and a handle on nothing while none was asked for.
  base::Task<> task;
  base::TaskSource<> decoding;
  /// By the worker, or by one that waits for the picture before a worker has begun it.
  std::atomic<bool> isTaken = false;
  // Written by whoever sets `isTaken` first; the others read it only once `task` is done.
  std::optional<Picture> picture;
  bool isWhole = false;

  static std::shared_ptr<Source> Of(base::Bytes file, bool isWhole = false) {
    auto source = std::make_shared<Source>();
    source->file = std::move(file);
    source->isWhole = isWhole;
    return source;
  }

  /// The first decoding, unless it is taken.
  void Decode() {
    // The exchange lets either the worker or a waiter decode, not both. The loser returns at once,
    // which is why `Wait()` still waits for the task afterwards.
    if (isTaken.exchange(true)) return;
    picture = Picture::Decode(file);
    isWhole = picture.has_value();
    decoding.SetResult();
  }

  /// Waits for the worker, or decodes the picture here if none has begun.
  void Wait() {
    if (!task) return;
    Decode();
    task.Wait();
  }
};

Texture::Texture(int width, int height, TextureFormat format, int mipCount, bool isLinear)
    : _width(width), _height(height), _format(format), _mipCount(mipCount), _isLinear(isLinear) {
  const int longestSide = std::max(width, height);
  if (std::min(width, height) < 1 || longestSide > kMaxPictureSide) {
    throw base::ArgumentError("a texture cannot be " + std::to_string(width) + " by " + std::to_string(height));
  }
  // A longest side of 256 has a bit width of 9, for the nine levels from 256 down to 1.
  if (mipCount < 1 || mipCount > static_cast<int>(std::bit_width(static_cast<unsigned>(longestSide)))) {
    throw base::ArgumentError("a texture of this size cannot have " + std::to_string(mipCount) + " mip levels");
  }
  _data.resize(ByteCount());
}

Texture::Texture(Picture picture) {
  Adopt(std::move(picture));
}

base::Ref<Texture> Texture::Decode(base::ByteView file) {
  auto picture = Picture::Decode(file);
  if (!picture) return nullptr;
  const base::Ref<Texture> texture = CreateAsset<Texture>(std::move(*picture));
  // Set after the constructor, because `Adopt()` clears the source. The copy of the file lets the
  // pixels be released and decoded again.
  texture->_source = Source::Of(base::Bytes(file.begin(), file.end()), /*isWhole=*/true);
  return texture;
}

base::Ref<Texture> Texture::DecodeInBackground(base::Bytes file) {
  const base::Ref<Texture> texture = DecodeWhenDrawn(std::move(file));
  if (texture) texture->StartDecoding();
  return texture;
}

void Texture::StartDecoding() {
  // A task that was never asked for has to count as done here, or the first decoding could not
  // start. A picture that nobody has collected yet needs no second one.
  if (!_source || !_data.empty() || !_source->task.IsDone() || _source->picture) return;
  if (_source->task) {
    // Its pixels were freed since, and are wanted again.
    _source->decoding = base::TaskSource<>();
    // Otherwise `Decode()` would return at once and the new task would not finish.
    _source->isTaken = false;
  }
  _source->task = _source->decoding.GetTask();
  // A picture whose texture is gone by its turn is not decoded.
  DecodingQueue::Pictures().Add(ByteCount(), [source = std::weak_ptr(_source)] {
    if (const auto alive = source.lock()) alive->Decode();
  });
}

base::Ref<Texture> Texture::DecodeWhenDrawn(base::Bytes file) {
  auto header = Picture::DecodePngHeader(file);
  if (!header) return Decode(file);
  // The header's picture has no pixels, and the empty `_data` marks the texture as not decoded
  // yet.
  const base::Ref<Texture> texture = CreateAsset<Texture>(std::move(*header));
  texture->_source = Source::Of(std::move(file));
  return texture;
}

bool Texture::FinishDecoding() {
  if (!_source) return true;
  _source->Wait();
  // The picture stays in the source until `Pixels()` moves it out.
  if (_data.empty() && !_source->picture) {
    _source->picture = Picture::Decode(_source->file);
    _source->isWhole = _source->picture.has_value();
  }
  return _source->isWhole;
}

bool Texture::LoadImage(base::ByteView file) {
  auto picture = Picture::Decode(file);
  if (!picture) return false;
  Adopt(std::move(*picture));
  Invalidate();
  return true;
}

void Texture::LoadRawData(base::ByteView data) {
  // The call fills `_data` first, so its size is the full one below. Surplus bytes are ignored.
  if (data.size() < PixelsToChange().size()) {
    throw base::ArgumentError("the texture needs " + std::to_string(_data.size()) + " bytes, and was given " +
                              std::to_string(data.size()));
  }
  std::copy_n(data.begin(), _data.size(), _data.begin());
  Invalidate();
}

void Texture::WriteBlock(int column, int row, int width, int height, base::ByteView pixels) {
  if (width <= 0 || height <= 0) return;
  const std::size_t pixelSize = BytesPerPixel(_format);
  const std::size_t rowSize = pixelSize * width;
  // Subtracting from the texture's size, rather than adding to the column or row, avoids overflow.
  const bool fits = column >= 0 && row >= 0 && width <= _width - column && height <= _height - row;
  if (pixelSize == 0 || !fits || pixels.size() < rowSize * height) {
    throw base::ArgumentError("the block does not fit the texture");
  }
  for (int y = 0; y < height; ++y) {
    std::copy_n(&pixels[y * rowSize], rowSize, &PixelsToChange()[((row + y) * _width + column) * pixelSize]);
  }
  const bool isFirstChange = _changedRows.first == _changedRows.end;
  // One span covers all blocks since the last take: rows 2 to 4 and then 10 to 12 give 2 to 12,
  // with the end exclusive.
  _changedRows = {isFirstChange ? row : std::min(_changedRows.first, row), std::max(_changedRows.end, row + height)};
  RequestRedraw();
}

float Texture::AlphaAt(Vec2 uv) const {
  const std::size_t pixelSize = BytesPerPixel(_format);
  if (pixelSize == 0) return 1;
  const int column = std::clamp(static_cast<int>(uv.x * _width), 0, _width - 1);
  // Rows count from the top but `uv.y` from the bottom, so 1 gives row 0, and 0 is clamped to the
  // last row.
  const int row = std::clamp(static_cast<int>((1 - uv.y) * _height), 0, _height - 1);
  // The opacity is a pixel's last byte: for pixel 5 that is byte 23 of `Rgba32` and byte 5 of
  // `Alpha8`.
  return Pixels()[(row * _width + column + 1) * pixelSize - 1] / 255.0f;
}

void Texture::SetFilterMode(FilterMode mode) {
  if (std::exchange(_filterMode, mode) != mode) Invalidate();
}

Texture::Rows Texture::TakeChangedRows() {
  return std::exchange(_changedRows, {});
}

void Texture::ReleasePixels() {
  // Without a file nothing could bring the pixels back, so they stay.
  if (_source) _data = base::Bytes();
}

bool Texture::IsDecoding() const {
  return _source && !_source->task.IsDone();
}

void Texture::OnDestroy() {
  Invalidate();
}

const base::Bytes& Texture::Pixels() const {
  if (!_source || !_data.empty()) return _data;
  _source->Wait();
  // Taking the picture out lets `StartDecoding()` begin anew once the pixels are released.
  std::optional<Picture> picture = std::exchange(_source->picture, std::nullopt);
  if (!picture) picture = Picture::Decode(_source->file);
  _source->isWhole = picture.has_value();
  if (picture) {
    _data = std::move(picture->rgba);
  } else {
    Log::Warning("The picture \"" + Name() + "\" is damaged");
  }
  // After a failed decoding this still gives readers the full size, and keeps the next call from
  // decoding and warning again.
  _data.resize(ByteCount());
  return _data;
}

base::Bytes& Texture::PixelsToChange() {
  // Must come before the reset, as the pixels may exist only in the file.
  Pixels();
  _source.reset();
  return _data;
}

void Texture::Adopt(Picture picture) {
  _source.reset();
  _width = picture.width;
  _height = picture.height;
  _format = TextureFormat::Rgba32;
  _mipCount = 1;
  _wantsGeneratedMips = true;
  _data = std::move(picture.rgba);
}

void Texture::Invalidate() {
  _deviceCopy.reset();
  _changedRows = {};
  RequestRedraw();
}

std::size_t Texture::ByteCount() const {
  std::size_t total = 0;
  for (int level = 0; level < _mipCount; ++level) {
    // No side falls below 1: a 4 by 2 texture with three levels has 4 by 2, 2 by 1 and 1 by 1.
    total += LevelByteCount(_format, std::max(_width >> level, 1), std::max(_height >> level, 1));
  }
  return total;
}

}  // namespace tessaly::engine
