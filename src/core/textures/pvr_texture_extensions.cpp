/*
 * Turns a PVR image into an engine texture: checks the signature, maps the stored format through a
 * table, creates the texture and hands it the data still compressed. The overload that creates a
 * texture fills it through the other one, which repeats the signature check because it can also be
 * called alone. The format queries do not look at the signature.
 */
#include "core/textures/pvr_texture_extensions.h"

#include <optional>

#include "base/errors.h"
#include "engine/drawing/texture.h"

namespace tessaly::core {
namespace {

using engine::TextureFormat;

// The single list of loadable formats: a format without a row, such as DXT3 or BC6, is refused by
// both the query and the load. BC1 and BC3 need no rows, being the same values as DXT1 and DXT5.
constexpr std::pair<PixelFormat, TextureFormat> kFormats[] = {
    {PixelFormat::PVRTC_2bpp_RGB, TextureFormat::PvrtcRgb2},
    {PixelFormat::PVRTC_2bpp_RGBA, TextureFormat::PvrtcRgba2},
    {PixelFormat::PVRTC_4bpp_RGB, TextureFormat::PvrtcRgb4},
    {PixelFormat::PVRTC_4bpp_RGBA, TextureFormat::PvrtcRgba4},
    {PixelFormat::ETC1, TextureFormat::Etc1Rgb},
    {PixelFormat::DXT1, TextureFormat::Dxt1},
    {PixelFormat::DXT5, TextureFormat::Dxt5},
    {PixelFormat::BC4, TextureFormat::Bc4},
    {PixelFormat::BC5, TextureFormat::Bc5},
    {PixelFormat::BC7, TextureFormat::Bc7},
    {PixelFormat::YUY2, TextureFormat::Yuy2},
    {PixelFormat::ETC2_RGB, TextureFormat::Etc2Rgb},
    {PixelFormat::ETC2_RGBA, TextureFormat::Etc2Rgba8},
    {PixelFormat::ETC2_RGB_A1, TextureFormat::Etc2Rgba1},
    {PixelFormat::ASTC_4x4, TextureFormat::Astc4x4},
    {PixelFormat::ASTC_5x5, TextureFormat::Astc5x5},
    {PixelFormat::ASTC_6x6, TextureFormat::Astc6x6},
    {PixelFormat::ASTC_8x8, TextureFormat::Astc8x8},
    {PixelFormat::ASTC_10x10, TextureFormat::Astc10x10},
    {PixelFormat::ASTC_12x12, TextureFormat::Astc12x12},
};

// A value of 7 (DXT1) shifts to 0, while 0x0000000800000007 shifts to 8 and counts as a layout.
bool IsChannelLayout(const PVRImage& image) {
  return image.RawHeaderData().PixelFormat >> 32 != 0;
}

std::optional<TextureFormat> FindFormat(const PVRImage& image) {
  // Must come before the lookup: pixelFormat() drops the upper half, so a layout could otherwise
  // match a row by its lower half alone.
  if (IsChannelLayout(image)) return std::nullopt;
  for (const auto& [stored, drawn] : kFormats) {
    if (stored == image.pixelFormat()) return drawn;
  }
  return std::nullopt;
}

void RequireSignature(const PVRImage& image) {
  // IsValid accepts both byte orders, so only a swapped signature reaches the second check and its
  // own message.
  if (!image.IsValid()) throw base::FormatError("The file is no PVR version 3 texture");
  if (!image.EndianMatch()) throw base::FormatError("The PVR file has the opposite byte order");
}

}  // namespace

TextureFormat PVRTextureExtensions::GetTextureFormat(const PVRImage& image) {
  if (const auto format = FindFormat(image)) return *format;
  const std::string name =
      IsChannelLayout(image) ? std::to_string(image.RawHeaderData().PixelFormat) : base::EnumName(image.pixelFormat());
  throw base::FormatError("Unsupported PixelFormat! " + name);
}

bool PVRTextureExtensions::IsValidTextureFormat(const PVRImage& image) {
  return FindFormat(image).has_value();
}

base::Ref<engine::Texture> PVRTextureExtensions::LoadIntoTextureUsingIntPtr(const PVRImage& image) {
  RequireSignature(image);
  auto texture = std::make_unique<engine::Texture>(static_cast<int>(image.Width()), static_cast<int>(image.Height()),
                                                   GetTextureFormat(image), static_cast<int>(image.MipMapCount()),
                                                   image.isLinear());
  // The unique_ptr still owns the texture here, so a throw while loading frees it.
  LoadIntoTextureUsingIntPtr(image, *texture);
  texture->SetFilterMode(engine::FilterMode::Bilinear);
  // Taken before the move, which leaves the pointer empty.
  const base::Ref<engine::Texture> loaded = texture.get();
  engine::AdoptAsset(std::move(texture));
  return loaded;
}

void PVRTextureExtensions::LoadIntoTextureUsingIntPtr(const PVRImage& image, engine::Texture& texture) {
  RequireSignature(image);
  texture.LoadRawData(image.GetTextureIntPtrAndSize());
}

}  // namespace tessaly::core
