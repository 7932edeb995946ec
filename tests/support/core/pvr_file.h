#pragma once

#include "base/byte_writer.h"
#include "core/textures/pvr_image.h"

namespace tessaly::test {

/// A PVR file to be spoilt or written as it is: 8 by 4 orange pixels in two ETC2 blocks.
struct PvrFile {
  core::PVRHeader header{.Version = core::PVRImage::headerVersion,
                         .PixelFormat = static_cast<std::uint64_t>(core::PixelFormat::ETC2_RGB),
                         .Height = 4,
                         .Width = 8,
                         .Depth = 1,
                         .NumSurfaces = 1,
                         .NumFaces = 1,
                         .MipMapCount = 1};
  base::Bytes metaData{};
  /// Both halves of a block have the colour FF8800, and each pixel adds 2 to it.
  base::Bytes pixels{0xFF, 0x88, 0, 0, 0, 0, 0, 0, 0xFF, 0x88, 0, 0, 0, 0, 0, 0};

  base::Bytes Bytes() const {
    base::ByteWriter file;
    const auto write = [&file](auto... fields) { (file.Write(fields), ...); };
    write(header.Version, header.Flags, header.PixelFormat, header.ColorSpace, header.ChannelType, header.Height,
          header.Width, header.Depth, header.NumSurfaces, header.NumFaces, header.MipMapCount, header.MetaDataSize);
    file.WriteBytes(metaData);
    file.WriteBytes(pixels);
    return file.Take();
  }
};

}  // namespace tessaly::test
