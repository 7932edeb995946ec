/*
 * Follows pictures from their encoded files into textures and back out as pixels. PNG and JPEG
 * files are decoded whole, cut short and altered, and the damaged ones must be refused without
 * disturbing what a texture already holds. Further tests cover the ways of putting decoding off,
 * where the size is known at once while the pixels may be freed and decoded again. The rest check
 * raw data and block writes against the texture's format and shape.
 */
#include "engine/drawing/texture.h"

#include <stb/stb_image_write.h>

#include <random>

#include "base/errors.h"
#include "engine/drawing/png_bounds.h"
#include "support/engine/engine_test.h"

namespace tessaly::engine {
namespace {

using TextureTest = test::EngineTest;

TEST_F(TextureTest, DecodesAPngAndRefusesWhatIsBroken) {
  Picture picture = Picture::Filled(3, 2, {10, 20, 30, 0});
  // The one opaque pixel goes into the top right corner. AlphaAt counts upwards from the bottom,
  // so it is found at a height of 0.9 and not at 0.1.
  picture.Paste(Picture::Filled(1, 1, {1, 2, 3, 255}), 2, 0);
  const base::Bytes png = picture.EncodePng();

  const base::Ref<Texture> texture = Texture::Decode(png);
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->Size(), (Vec2{3, 2}));
  EXPECT_EQ(texture->AlphaAt({0.9f, 0.9f}), 1);
  EXPECT_EQ(texture->AlphaAt({0.9f, 0.1f}), 0);

  constexpr std::size_t kTrailerSize = 16;
  // Cuts within the last 16 bytes are not tried. The longest prefix tested is 17 bytes short of
  // the file.
  for (std::size_t size = 0; size < png.size() - kTrailerSize; ++size) {
    EXPECT_FALSE(Texture::Decode(base::ByteView(png).first(size))) << size;
  }
  EXPECT_FALSE(texture->LoadImage(base::AsBytes("\xFF\xD8\xFF garbage")));
  // A failed load leaves the earlier picture in place.
  EXPECT_EQ(texture->Size(), (Vec2{3, 2}));
  EXPECT_FALSE(Texture::Decode(Picture::Filled(kMaxPictureSide + 1, 1, {}).EncodePng()));
}

TEST_F(TextureTest, APngCannotAskForMoreMemoryThanItsPixelsNeed) {
  base::Bytes small = Picture::Filled(2, 2, {}).EncodePng();
  EXPECT_TRUE(IsPngWithinBounds(small, 2, 2));
  // The signature takes 8 bytes and the header chunk 25, so the next chunk's length starts at 33.
  // Setting its top byte to 0x36 claims about 906 million bytes for four pixels.
  constexpr std::size_t kHighByteOfDataLength = 33;
  small[kHighByteOfDataLength] = 0x36;
  EXPECT_FALSE(IsPngWithinBounds(small, 2, 2));

  Picture noise = Picture::Filled(400, 400, {});
  // Noise hardly compresses, so the file really carries data for all 640,000 bytes.
  std::ranges::generate(noise.rgba, std::minstd_rand());
  base::Bytes png = noise.EncodePng();
  EXPECT_TRUE(Texture::Decode(png));

  // The height fills bytes 20 to 23, and 400 is 0x0190. Clearing byte 22 leaves 0x90, or 144 rows,
  // which need only 230,400 bytes, far fewer than the data unpacks to.
  constexpr std::size_t kHighByteOfHeight = 22;
  png[kHighByteOfHeight] = 0;
  EXPECT_FALSE(Texture::Decode(png));
}

TEST_F(TextureTest, DecodesAJpegAndRefusesDamagedCodeTables) {
  const Picture picture = Picture::Filled(16, 8, {200, 100, 50, 255});
  std::string file;
  // The writer hands over the file in pieces, so they are appended to the string passed as
  // context.
  const auto append = [](void* text, void* data, int size) {
    static_cast<std::string*>(text)->append(static_cast<char*>(data), size);
  };
  stbi_write_jpg_to_func(append, &file, picture.width, picture.height, 4, picture.rgba.data(), 95);

  const auto decoded = Picture::Decode(base::AsBytes(file));
  ASSERT_TRUE(decoded);
  ASSERT_EQ(decoded->rgba.size(), picture.rgba.size());
  // JPEG is lossy, hence the tolerance. It also stores no alpha, so the source has to be opaque
  // for the fourth channel to match.
  for (std::size_t i = 0; i < picture.rgba.size(); ++i) ASSERT_NEAR(decoded->rgba[i], picture.rgba[i], 3);
  EXPECT_FALSE(Picture::Decode(base::AsBytes(file).first(file.size() - 12)));

  // The first table now claims 255 codes of each length.
  file.replace(file.find("\xFF\xC4") + 5, 16, 16, '\xFF');
  // Sixteen counts of 255 would make 4080 codes, while such a table can list at most 256 values.
  EXPECT_FALSE(Picture::Decode(base::AsBytes(file)));
}

TEST_F(TextureTest, DecodingInTheBackgroundOrWhenDrawnGivesThePixelsOrABlankOfTheSameSize) {
  for (const auto decode : {&Texture::DecodeInBackground, &Texture::DecodeWhenDrawn}) {
    SCOPED_TRACE(decode == &Texture::DecodeWhenDrawn ? "when drawn" : "in the background");
    const Picture picture = Picture::Filled(300, 200, {10, 20, 30, 255});
    base::Bytes png = picture.EncodePng();
    const base::Ref<Texture> texture = decode(png);
    EXPECT_EQ(texture->Size(), (Vec2{300, 200}));
    EXPECT_TRUE(std::ranges::equal(texture->Data(), picture.rgba));
    EXPECT_TRUE(texture->HoldsPixels());
    texture->ReleasePixels();
    EXPECT_FALSE(texture->HoldsPixels());
    EXPECT_TRUE(std::ranges::equal(texture->Data(), picture.rgba));
    // After this write the file no longer describes the texture, so releasing must not throw the
    // pixels away: decoding again would bring back 10 in place of 1.
    texture->WriteBlock(0, 0, 1, 1, base::Bytes{1, 2, 3, 4});
    texture->ReleasePixels();
    EXPECT_EQ(texture->Data()[0], 1);

    const base::Ref<Texture> replaced = decode(png);
    // The new picture takes the place of the decoding still owed, so the data is one pixel of 4
    // bytes and not 300 by 200.
    replaced->LoadImage(Picture::Filled(1, 1, {}).EncodePng());
    EXPECT_EQ(replaced->Data().size(), 4u);
    EXPECT_TRUE(decode(png)->FinishDecoding());

    // Half a file still has its header, so the size is known and the failed decoding leaves zeros
    // of that size. Garbage has no header to read, so no texture comes back at all.
    png.resize(png.size() / 2);
    const base::Ref<Texture> damaged = decode(png);
    EXPECT_EQ(damaged->Size(), (Vec2{300, 200}));
    EXPECT_FALSE(damaged->FinishDecoding());
    EXPECT_TRUE(std::ranges::equal(damaged->Data(), base::Bytes(picture.rgba.size())));
    EXPECT_FALSE(decode(base::ToBytes("garbage")));
  }
}

TEST_F(TextureTest, APictureDecodedAtOnceCanFreeItsPixelsAndDecodeThemAgain) {
  const Picture picture = Picture::Filled(30, 20, {10, 200, 30, 255});
  const base::Ref<Texture> texture = Texture::Decode(picture.EncodePng());
  EXPECT_TRUE(texture->HoldsPixels());
  texture->ReleasePixels();
  EXPECT_FALSE(texture->HoldsPixels());
  EXPECT_TRUE(texture->FinishDecoding());
  EXPECT_TRUE(std::ranges::equal(texture->Data(), picture.rgba));
}

TEST_F(TextureTest, APictureDecodedWhenDrawnHoldsOnlyItsFileUntilItsPixelsAreAskedFor) {
  const Picture picture = Picture::Filled(40, 30, {200, 100, 0, 255});
  const base::Ref<Texture> texture = Texture::DecodeWhenDrawn(picture.EncodePng());
  EXPECT_EQ(texture->Size(), (Vec2{40, 30}));
  EXPECT_FALSE(texture->HoldsPixels());
  // Asking for one alpha value is enough to make the texture decode its file.
  EXPECT_NEAR(texture->AlphaAt({0.5f, 0.5f}), 1, 1e-6);
  EXPECT_TRUE(texture->HoldsPixels());
}

TEST_F(TextureTest, RawDataMustCoverEveryMipLevel) {
  // Block formats round up to whole blocks: a side of 10 takes 3 by 3 blocks of 4, and its next
  // level of 5 takes 2 by 2. The PVRTC levels of side 8, 4, 2 and 1 each take the least size of 32
  // bytes.
  const struct {
    TextureFormat format;
    int side;
    int mipCount;
    std::size_t byteCount;
  } cases[] = {
      {TextureFormat::Rgba32, 4, 3, 64 + 16 + 4},
      {TextureFormat::Etc2Rgba8, 10, 2, 9 * 16 + 4 * 16},
      {TextureFormat::Astc6x6, 13, 1, 9 * 16},
      {TextureFormat::PvrtcRgba4, 256, 9, 32768 + 8192 + 2048 + 512 + 128 + 4 * 32},
  };
  for (const auto& [format, side, mipCount, byteCount] : cases) {
    const auto texture = CreateAsset<Texture>(side, side, format, mipCount);
    EXPECT_THROW(texture->LoadRawData(base::Bytes(byteCount - 1)), base::ArgumentError) << side;
    EXPECT_NO_THROW(texture->LoadRawData(base::Bytes(byteCount))) << side;
  }
}

TEST_F(TextureTest, RefusesImpossibleShapesAndBlocks) {
  EXPECT_THROW(Texture(0, 4), base::ArgumentError);
  EXPECT_THROW(Texture(4, 1 << 30), base::ArgumentError);
  // A side of 4 has only three levels, 4, 2 and 1, so a fourth is refused.
  EXPECT_THROW(Texture(4, 4, TextureFormat::Dxt1, 4), base::ArgumentError);

  Texture glyphs(4, 4, TextureFormat::Alpha8);
  // Columns 3 and 4 are asked for, but the last is 3. The next call stays inside but brings 3
  // bytes for 4 pixels.
  EXPECT_THROW(glyphs.WriteBlock(3, 0, 2, 1, base::Bytes(2)), base::ArgumentError);
  EXPECT_THROW(glyphs.WriteBlock(0, 0, 2, 2, base::Bytes(3)), base::ArgumentError);
}

}  // namespace
}  // namespace tessaly::engine
