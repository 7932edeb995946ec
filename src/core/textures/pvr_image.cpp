/*
 * Owns a file's bytes, decodes the fixed header once, and serves metadata and texture data as
 * slices of that buffer. The slice bounds come from the header and are checked at access, not at
 * construction.
 */
#include "core/textures/pvr_image.h"

#include <algorithm>

#include "base/byte_reader.h"
#include "base/errors.h"

namespace tessaly::core {

PVRImage::PVRImage(base::Bytes bytes) : _rawData(std::move(bytes)) {
  if (_rawData.size() < kHeaderSize) throw base::FormatError("The PVR file ends inside its header");
  base::ByteReader reader(_rawData);
  // Reads the fields from left to right, each as wide as its type, so the argument order must
  // follow the file layout: eleven fields of 4 bytes and one of 8 make 52.
  const auto read = [&reader]<class... T>(T&... fields) { ((fields = reader.Read<T>()), ...); };
  read(_header.Version, _header.Flags, _header.PixelFormat, _header.ColorSpace, _header.ChannelType, _header.Height,
       _header.Width, _header.Depth, _header.NumSurfaces, _header.NumFaces, _header.MipMapCount, _header.MetaDataSize);
}

base::ByteView PVRImage::MetaDataView() const {
  // The offset is a 64-bit sum, so a huge metadata size cannot wrap round and pass.
  if (TextureDataOffset() > _rawData.size()) throw base::FormatError("The PVR file ends inside its metadata");
  return base::ByteView(_rawData).subspan(MetaDataOffset(), MetaDataSize());
}

base::Bytes PVRImage::GetMetaData() const {
  const base::ByteView metaData = MetaDataView();
  return {metaData.begin(), metaData.end()};
}

void PVRImage::GetMetaData(std::span<std::uint8_t> buffer) const {
  const base::ByteView metaData = MetaDataView();
  if (buffer.size() < metaData.size()) throw base::ArgumentError("The buffer is smaller than the PVR metadata");
  std::ranges::copy(metaData, buffer.begin());
}

base::ByteView PVRImage::GetTextureIntPtrAndSize() const {
  // Going through MetaDataView runs the length check before the slice is cut.
  return base::ByteView(_rawData).subspan(MetaDataOffset() + MetaDataView().size());
}

base::Bytes PVRImage::GetTextureData() const {
  const base::ByteView data = GetTextureIntPtrAndSize();
  return {data.begin(), data.end()};
}

void PVRImage::GetRGBData(std::span<std::uint8_t> buffer) const {
  std::ranges::copy(base::ByteReader(GetTextureIntPtrAndSize()).ReadBytes(buffer.size()), buffer.begin());
}

}  // namespace tessaly::core
