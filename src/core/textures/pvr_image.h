#pragma once

#include "base/bytes.h"
#include "core/textures/pvr_header.h"

namespace tessaly::core {

/// A texture file in the PVR version 3 container. Whatever would reach past the file's end throws `base::FormatError`.
class PVRImage {
 public:
  /// "PVR" and the byte 3.
  static constexpr std::uint32_t headerVersion = 0x03525650;

  /// Decodes the header, without judging its values.
  explicit PVRImage(base::Bytes bytes);

  PVRHeader RawHeaderData() const { return _header; }
  /// It has the signature, in either byte order.
  bool IsValid() const { return EndianMatch() || _header.Version == kBadEndianess; }
  bool EndianMatch() const { return _header.Version == headerVersion; }

  TextureFlags Flags() const { return _header.Flags; }
  PixelFormat pixelFormat() const { return static_cast<PixelFormat>(static_cast<std::uint32_t>(_header.PixelFormat)); }
  ChannelType channelType() const { return _header.ChannelType; }
  bool isLinear() const { return _header.ColorSpace == 0; }
  std::uint32_t Height() const { return _header.Height; }
  std::uint32_t Width() const { return _header.Width; }
  std::uint32_t NumSurfaces() const { return _header.NumSurfaces; }
  std::uint32_t NumFaces() const { return _header.NumFaces; }
  std::uint32_t MipMapCount() const { return _header.MipMapCount; }
  std::uint32_t MetaDataSize() const { return _header.MetaDataSize; }
  std::uint64_t MetaDataOffset() const { return kHeaderSize; }
  std::uint64_t TextureDataOffset() const { return kHeaderSize + MetaDataSize(); }

  base::Bytes GetMetaData() const;
  /// Throws `base::ArgumentError` when the buffer is too small.
  void GetMetaData(std::span<std::uint8_t> buffer) const;
  base::Bytes GetTextureData() const;
  /// Fills the buffer from the start of the texture data.
  void GetRGBData(std::span<std::uint8_t> buffer) const;
  /// The texture data without a copy. It lasts as long as the image.
  base::ByteView GetTextureIntPtrAndSize() const;

 private:
  static constexpr std::uint32_t kBadEndianess = 0x50565203;
  static constexpr std::uint64_t kHeaderSize = 52;

  base::ByteView MetaDataView() const;

  base::Bytes _rawData;
  PVRHeader _header;
};

}  // namespace tessaly::core
