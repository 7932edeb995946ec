#pragma once

#include <cstdint>

#include "base/enum_names.h"

namespace tessaly::core {

enum class TextureFlags : std::uint32_t { No_Flag = 0, Pre_Multiplied = 2 };

/// The compressed formats are numbered from 0 to 50. Named here are those that load, and a few that files often hold.
enum class PixelFormat : std::uint32_t {
  PVRTC_2bpp_RGB = 0,
  PVRTC_2bpp_RGBA = 1,
  PVRTC_4bpp_RGB = 2,
  PVRTC_4bpp_RGBA = 3,
  ETC1 = 6,
  DXT1 = 7,
  BC1 = DXT1,
  DXT3 = 9,
  BC2 = DXT3,
  DXT5 = 11,
  BC3 = DXT5,
  BC4 = 12,
  BC5 = 13,
  BC6 = 14,
  BC7 = 15,
  YUY2 = 17,
  ETC2_RGB = 22,
  ETC2_RGBA = 23,
  ETC2_RGB_A1 = 24,
  ASTC_4x4 = 27,
  ASTC_5x5 = 29,
  ASTC_6x6 = 31,
  ASTC_8x8 = 34,
  ASTC_10x10 = 38,
  ASTC_12x12 = 40,
  ASTC_6x6x6 = 50,
};
TESSALY_ENUM_NAMES(PixelFormat, PVRTC_2bpp_RGB, PVRTC_2bpp_RGBA, PVRTC_4bpp_RGB, PVRTC_4bpp_RGBA, ETC1, DXT1, DXT3,
                   DXT5, BC4, BC5, BC6, BC7, YUY2, ETC2_RGB, ETC2_RGBA, ETC2_RGB_A1, ASTC_4x4, ASTC_5x5, ASTC_6x6,
                   ASTC_8x8, ASTC_10x10, ASTC_12x12, ASTC_6x6x6)

enum class ChannelType : std::uint32_t {
  UByte_Norm,
  SByte_Norm,
  UByte,
  SByte,
  UShort_Norm,
  Short_Norm,
  UShort,
  Short,
  UInt_Norm,
  Int_Norm,
  UInt,
  Int,
  Float,
};

/// The first 52 bytes of a PVR version 3 file: these fields in this order, little-endian and without gaps. The metadata
/// follows, and the texture data takes the rest of the file.
struct PVRHeader {
  std::uint32_t Version = 0;
  TextureFlags Flags = TextureFlags::No_Flag;
  /// A `core::PixelFormat`, unless the upper half is used: then it describes uncompressed channels.
  std::uint64_t PixelFormat = 0;
  /// 0 is linear, anything else sRGB.
  std::uint32_t ColorSpace = 0;
  core::ChannelType ChannelType = core::ChannelType::UByte_Norm;
  std::uint32_t Height = 0;
  std::uint32_t Width = 0;
  std::uint32_t Depth = 0;
  std::uint32_t NumSurfaces = 0;
  std::uint32_t NumFaces = 0;
  std::uint32_t MipMapCount = 0;
  std::uint32_t MetaDataSize = 0;
};

}  // namespace tessaly::core
