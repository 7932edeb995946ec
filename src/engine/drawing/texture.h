#pragma once

#include <memory>

#include "engine/drawing/picture.h"
#include "engine/drawing/texture_format.h"
#include "engine/math/vector.h"
#include "engine/scene/asset.h"

namespace tessaly::engine {

enum class FilterMode { Point, Bilinear, Trilinear };

/// A picture that graphics draw with. It lives in ordinary memory and reaches the renderer when it is first drawn, so
/// everything here works without one. Bytes hold the top row first; in texture coordinates (0, 0) is the bottom left.
class Texture final : public Asset {
 public:
  /// The rows `[first, end)`, counted from the top.
  struct Rows {
    int first = 0;
    int end = 0;
  };

  /// What a renderer keeps for a texture.
  struct DeviceCopy {
    virtual ~DeviceCopy() = default;
  };

  /// Starts out as zeros. Throws `base::ArgumentError` for an impossible size or mip count.
  Texture(int width, int height, TextureFormat format = TextureFormat::Rgba32, int mipCount = 1, bool isLinear = false);
  /// Pictures get mip levels of the renderer's making, so they stay smooth when drawn small.
  explicit Texture(Picture picture);

  /// From a PNG or JPEG file's bytes, decoded now; empty when they are anything else. It keeps a copy of the file, so
  /// that the pixels are freed once the renderer has its copy, as a picture decoded later is.
  static base::Ref<Texture> Decode(base::ByteView file);
  /// For a PNG a worker decodes, and whatever first needs the pixels waits for it. Damage beyond the
  /// header is found too late to refuse the file, so the texture is then blank.
  static base::Ref<Texture> DecodeInBackground(base::Bytes file);
  /// For a PNG, reads only the size now and keeps the file: the pixels are decoded when first drawn or asked for, and
  /// freed again once the renderer has its copy. Damage beyond the header then leaves the texture blank.
  static base::Ref<Texture> DecodeWhenDrawn(base::Bytes file);

  /// Has a worker decode the picture, unless its pixels are there or on their way, so that several can be decoded at
  /// once before they are needed.
  void StartDecoding();
  /// Waits for a worker that decodes the picture, or decodes it now if nothing has. False when the picture turned out
  /// damaged, and the texture stays blank.
  bool FinishDecoding();

  /// Takes the size and pixels of a PNG or JPEG file. For anything else it answers false and stays as it was.
  bool LoadImage(base::ByteView file);
  /// Takes all mip levels, largest first. Throws `base::ArgumentError` when there are too few bytes for them.
  void LoadRawData(base::ByteView data);
  /// Overwrites a block of an `Rgba32` or `Alpha8` texture with tightly packed rows. `row` counts from the top.
  void WriteBlock(int column, int row, int width, int height, base::ByteView pixels);

  int Width() const { return _width; }
  int Height() const { return _height; }
  Vec2 Size() const { return {static_cast<float>(_width), static_cast<float>(_height)}; }
  TextureFormat Format() const { return _format; }
  int MipCount() const { return _mipCount; }
  bool IsLinear() const { return _isLinear; }
  base::ByteView Data() const { return Pixels(); }
  /// The opacity, 0..1, at texture coordinates; 1 for the formats that only the driver can read.
  float AlphaAt(Vec2 uv) const;

  FilterMode GetFilterMode() const { return _filterMode; }
  void SetFilterMode(FilterMode mode);

  // For the renderer.

  bool WantsGeneratedMips() const { return _wantsGeneratedMips; }
  /// The rows written since the last call.
  Rows TakeChangedRows();
  /// Frees the pixels if they can be decoded again, which seldom is needed once the renderer has its copy.
  void ReleasePixels();
  /// False while the pixels are only in their file, or with the worker that decodes them.
  bool HoldsPixels() const { return !_source || !_data.empty(); }
  /// Whether its pixels can be decoded again from the file they came from, so that a copy of fewer of them can be
  /// made whole later.
  bool KeepsItsFile() const { return _source != nullptr; }
  /// Whether a worker is decoding the picture still, so that asking for its pixels would wait.
  bool IsDecoding() const;
  /// Dropped whenever the texture changes as a whole.
  std::unique_ptr<DeviceCopy>& GetDeviceCopy() { return _deviceCopy; }

 private:
  struct Source;

  void OnDestroy() override;
  const base::Bytes& Pixels() const;
  base::Bytes& PixelsToChange();
  void Adopt(Picture picture);
  void Invalidate();
  std::size_t ByteCount() const;

  int _width = 0;
  int _height = 0;
  TextureFormat _format = TextureFormat::Rgba32;
  int _mipCount = 1;
  bool _isLinear = false;
  bool _wantsGeneratedMips = false;
  FilterMode _filterMode = FilterMode::Bilinear;
  /// Reached through `Pixels`: while there is a source, it may be empty.
  mutable base::Bytes _data;
  std::shared_ptr<Source> _source;
  Rows _changedRows;
  std::unique_ptr<DeviceCopy> _deviceCopy;
};

}  // namespace tessaly::engine
