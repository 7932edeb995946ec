/*
 * Builds PVR files in memory, parses them with PVRImage and turns them into textures. PvrFile
 * supplies a valid file whose header, metadata and pixels a test changes before it asks for the
 * bytes. Good files are followed as far as the pixel on the screen or the properties of the
 * texture. Bad ones must end in an error that names the reason.
 */
#include "core/textures/pvr_texture_extensions.h"
#include "engine/drawing/raw_image.h"
#include "engine/drawing/texture.h"
#include "support/core/pvr_file.h"
#include "support/engine/canvas_test.h"
#include "support/engine/screenshot.h"

namespace tessaly::test {
namespace {

using core::PVRImage;
using core::PVRTextureExtensions::LoadIntoTexture;
using Pvr = CanvasTest;

// Returns an empty string when loading succeeds, so callers can treat any text as a refusal. Only
// base::Error is turned into text; another exception would leave the function and fail the test.
std::string ErrorOfLoading(base::Bytes file) {
  try {
    LoadIntoTexture(PVRImage(std::move(file)));
  } catch (const base::Error& error) {
    return error.what();
  }
  return "";
}

TEST_F(Pvr, AnEtc2FileDrawsInItsColour) {
  PvrFile file;
  // The metadata has an odd length on purpose: the 52 bytes of the header plus 15 put the pixels
  // at offset 67, which is not a multiple of four.
  file.metaData.assign(15, 7);
  file.header.MetaDataSize = 15;
  const PVRImage image(file.Bytes());
  EXPECT_EQ(image.TextureDataOffset(), 67u);
  EXPECT_EQ(image.GetMetaData(), file.metaData);
  EXPECT_EQ(image.GetTextureData(), file.pixels);

  const auto texture = LoadIntoTexture(image);
  EXPECT_EQ(texture->Size(), engine::Vec2(8, 4));
  engine::Node::Create("picture", &root).AddComponent<engine::RawImage>().SetTexture(texture);
  RunFrames();
  const engine::Picture screen = TakeScreenshot();
  const engine::Vec2 middle = ScreenCenter(root);
  const engine::Color32 pixel = screen.At(static_cast<int>(middle.x), static_cast<int>(middle.y));
  // A tolerance of one step per channel leaves room for rounding on the way from the compressed
  // block to the screen.
  EXPECT_NEAR(pixel.r, 255, 1);
  EXPECT_NEAR(pixel.g, 138, 1);
  EXPECT_NEAR(pixel.b, 2, 1);
}

TEST_F(Pvr, TheTextureHasTheFilesFormatAndMipLevels) {
  PvrFile file;
  file.header.PixelFormat = 3;
  file.header.Width = file.header.Height = 256;
  // A full chain from 256 down to 1 has nine levels, since 256 is 2 to the power of 8.
  file.header.MipMapCount = 9;
  // At 4 bits per pixel the largest level needs 32768 bytes and the smaller ones add about a
  // third, so 65536 bytes are more than the chain takes up.
  file.pixels.resize(256 * 256);
  const auto texture = LoadIntoTexture(PVRImage(file.Bytes()));
  EXPECT_EQ(texture->Format(), engine::TextureFormat::PvrtcRgba4);
  EXPECT_EQ(texture->MipCount(), 9);
  EXPECT_TRUE(texture->IsLinear());
}

TEST_F(Pvr, BadFilesAreRefusedWithTheirReason) {
  // Each case spoils one header field of an otherwise valid file and gives a part of the message
  // to expect. The lambdas capture nothing, which lets them convert to plain function pointers.
  const std::pair<void (*)(core::PVRHeader&), std::string> cases[] = {
      {[](auto& header) { header.Version = 1; }, "no PVR"},
      {[](auto& header) { header.Version = 0x50565203; }, "byte order"},
      {[](auto& header) { header.MetaDataSize = 0xFFFFFFF0; }, "metadata"},
      {[](auto& header) { header.PixelFormat = 14; }, "Unsupported PixelFormat! BC6"},
      {[](auto& header) { header.PixelFormat = 48; }, "Unsupported PixelFormat! 48"},
      {[](auto& header) { header.PixelFormat |= 8ull << 32; }, "Unsupported PixelFormat! "},
      {[](auto& header) { header.Width = 0x80000000; }, "cannot be"},
      {[](auto& header) { header.MipMapCount = 2; }, "bytes"},
  };
  for (const auto& [spoil, reason] : cases) {
    PvrFile file;
    spoil(file.header);
    EXPECT_NE(ErrorOfLoading(file.Bytes()).find(reason), std::string::npos) << reason;
  }
  // The file loses one byte per round until nothing is left, so a cut inside the pixels, the
  // header or at length zero must be reported too.
  for (base::Bytes cut = PvrFile().Bytes(); !cut.empty();) {
    cut.pop_back();
    EXPECT_NE(ErrorOfLoading(cut), "") << cut.size();
  }
}

TEST_F(Pvr, BuffersOfTheWrongSizeAreRefused) {
  PvrFile file;
  file.metaData = {1, 2, 3, 4};
  file.header.MetaDataSize = 4;
  const PVRImage image(file.Bytes());
  // The metadata buffer has to fit, so 2 bytes for 4 are refused. For pixels a shorter buffer is
  // simply filled, but 17 bytes are more than the file can give.
  base::Bytes small(2), large(17);
  EXPECT_THROW(image.GetMetaData(small), base::ArgumentError);
  EXPECT_THROW(image.GetRGBData(large), base::FormatError);
  image.GetRGBData(small);
  EXPECT_EQ(small, (base::Bytes{0xFF, 0x88}));
}

}  // namespace
}  // namespace tessaly::test
