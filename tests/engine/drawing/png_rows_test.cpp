/*
 * Compares the row-by-row PNG decoder with the general one from stb_image, pixel for pixel. The
 * files are assembled in memory from a header, optional chunks and filtered rows of repeatable
 * pseudo-random bytes, so that each colour form, filter and cut of the data can be chosen. Forms
 * the row decoder handles must give identical pixels. For the others it must return nothing, and
 * Picture::Decode must then give whatever the general decoder gives, success or failure.
 */
#include "engine/drawing/png_rows.h"

#define ZLIB_CONST
#include <gtest/gtest.h>
#include <stb/stb_image.h>
#include <zlib.h>

#include <random>

namespace tessaly::engine {
namespace {

/// A PNG file put together chunk by chunk, so that each form and filter can be chosen.
class PngFile {
 public:
  PngFile() { _bytes = base::ToBytes("\x89PNG\r\n\x1A\n"); }

  // Chunks land in the file in the order of the calls, and that order is not checked, so a test
  // can also build files that break the format's rules. Lengths and checksums are written highest
  // byte first: a length of 13 becomes 0, 0, 0, 13.
  PngFile& Chunk(std::string_view type, base::ByteView data) {
    for (int shift = 24; shift >= 0; shift -= 8) _bytes.push_back(static_cast<std::uint8_t>(data.size() >> shift));
    const std::size_t typeAt = _bytes.size();
    _bytes.insert(_bytes.end(), type.begin(), type.end());
    _bytes.insert(_bytes.end(), data.begin(), data.end());
    // The checksum covers the type and the data but not the length before them, so it starts at
    // typeAt.
    const uLong checksum = crc32(0, &_bytes[typeAt], static_cast<uInt>(_bytes.size() - typeAt));
    for (int shift = 24; shift >= 0; shift -= 8) _bytes.push_back(static_cast<std::uint8_t>(checksum >> shift));
    return *this;
  }

  PngFile& Header(int width, int height, int colours, int depth = 8, int interlace = 0) {
    base::Bytes data;
    for (const int value : {width, height}) {
      for (int shift = 24; shift >= 0; shift -= 8) data.push_back(static_cast<std::uint8_t>(value >> shift));
    }
    // The two zeros are the compression and filter methods, for which PNG defines only the value
    // 0. With the two sizes this makes the 13 bytes of a header.
    data.insert(data.end(), {std::uint8_t(depth), std::uint8_t(colours), 0, 0, std::uint8_t(interlace)});
    return Chunk("IHDR", data);
  }

  /// The filtered rows, compressed and cut into chunks of `pieceSize` bytes.
  PngFile& Pixels(base::ByteView filteredRows, std::size_t pieceSize = SIZE_MAX) {
    // The bound is the worst case that compress needs as room. The call then puts the true size
    // into `size`, and the buffer is cut down to it so that no unused bytes enter the file.
    uLongf size = compressBound(static_cast<uLong>(filteredRows.size()));
    base::Bytes compressed(size);
    compress(compressed.data(), &size, filteredRows.data(), static_cast<uLong>(filteredRows.size()));
    compressed.resize(size);
    // With the default piece size the first step already passes the end, which gives a single
    // chunk. A piece size of 0 would never advance.
    for (std::size_t at = 0; at < compressed.size(); at += pieceSize) {
      Chunk("IDAT", base::ByteView(compressed).subspan(at, std::min(pieceSize, compressed.size() - at)));
    }
    return *this;
  }

  base::Bytes End() {
    Chunk("IEND", {});
    return _bytes;
  }

 private:
  base::Bytes _bytes;
};

// A fixed seed gives the same bytes on each run. The limit is itself a possible value: 199 yields
// 0 to 199.
base::Bytes RandomBytes(std::size_t size, unsigned seed, int limit = 255) {
  std::minstd_rand random(seed);
  base::Bytes bytes(size);
  for (std::uint8_t& byte : bytes) byte = static_cast<std::uint8_t>(random() % (limit + 1));
  return bytes;
}

/// Random rows of `rowSize` bytes, each after a filter byte that takes the filters in turn. Rows of palette indices
/// up to `indexLimit` are left unfiltered, so that they stay within the palette.
base::Bytes FilteredRows(int rows, std::size_t rowSize, std::uint8_t indexLimit = 255) {
  base::Bytes bytes;
  for (int row = 0; row < rows; ++row) {
    // Filters 0 to 4 take turns, so the 11 rows of the main test use each at least twice. A filter
    // adds neighbouring bytes to the stored ones, which could carry a palette index past its
    // limit.
    bytes.push_back(static_cast<std::uint8_t>(indexLimit == 255 ? row % 5 : 0));
    const base::Bytes pixels = RandomBytes(rowSize, row + 1, indexLimit);
    bytes.insert(bytes.end(), pixels.begin(), pixels.end());
  }
  return bytes;
}

/// What the general decoder makes of the file, as four channels.
std::optional<base::Bytes> GeneralDecoding(base::ByteView file) {
  int width = 0;
  int height = 0;
  int channels = 0;
  // The last argument asks for four channels whatever the file holds. The result belongs to
  // stb_image, so it is copied out and then freed.
  stbi_uc* pixels = stbi_load_from_memory(file.data(), static_cast<int>(file.size()), &width, &height, &channels, 4);
  if (!pixels) return std::nullopt;
  base::Bytes rgba(pixels, pixels + std::size_t(width) * height * 4);
  stbi_image_free(pixels);
  return rgba;
}

TEST(PngRows, GivesThePixelsOfTheGeneralDecoderForEveryFormAndFilter) {
  constexpr int kWidth = 13;
  constexpr int kHeight = 11;
  // The palette has 200 entries, which is why the indexed cases stop at 199. Only the first 150
  // get an alpha, and the other 50 stay opaque.
  const base::Bytes palette = RandomBytes(3 * 200, 1);
  const base::Bytes alphas = RandomBytes(150, 2);
  struct Case {
    const char* name;
    int colours;
    int channels;
    // These chunks go between the header and the pixels, where a palette and its transparency have
    // to stand.
    std::vector<std::pair<std::string_view, base::Bytes>> before;
    std::uint8_t indexLimit = 255;
  };
  const std::vector<Case> cases = {
      {"grey", 0, 1, {}},
      {"grey with a transparent shade", 0, 1, {{"tRNS", {0, 77}}}},
      {"RGB", 2, 3, {}},
      {"RGB with a transparent colour", 2, 3, {{"tRNS", {0, 10, 0, 20, 0, 30}}}},
      {"indexed", 3, 1, {{"PLTE", palette}}, 199},
      {"indexed, some entries translucent", 3, 1, {{"PLTE", palette}, {"tRNS", alphas}}, 199},
      {"grey and alpha", 4, 2, {}},
      {"RGBA, with an unknown chunk that may be skipped", 6, 4, {{"teXt", base::ToBytes("Title\0x")}}},
  };
  for (const Case& form : cases) {
    SCOPED_TRACE(form.name);
    const base::Bytes rows = FilteredRows(kHeight, std::size_t(kWidth) * form.channels, form.indexLimit);
    // Whole, and cut into pieces that split the compressed data's own header too.
    for (const std::size_t pieceSize : {SIZE_MAX, std::size_t(1), std::size_t(7)}) {
      PngFile file;
      file.Header(kWidth, kHeight, form.colours);
      for (const auto& [type, data] : form.before) file.Chunk(type, data);
      const base::Bytes png = file.Pixels(rows, pieceSize).End();
      const std::optional<Picture> picture = DecodePngRows(png);
      const std::optional<base::Bytes> expected = GeneralDecoding(png);
      ASSERT_TRUE(picture);
      ASSERT_TRUE(expected);
      EXPECT_EQ(picture->width, kWidth);
      EXPECT_EQ(picture->height, kHeight);
      EXPECT_EQ(picture->rgba, *expected);
      // The public entry point must agree as well, whichever decoder it picks.
      EXPECT_EQ(Picture::Decode(png)->rgba, *expected);
    }
  }
}

TEST(PngRows, LeavesOtherFormsAndDamageToTheGeneralDecoder) {
  const auto rgba = [](int rows, std::size_t rowSize = 4 * 5) { return FilteredRows(rows, rowSize); };
  base::Bytes badFilter = rgba(3);
  // The first byte of the rows is the first row's filter, and PNG knows only 0 to 4.
  badFilter[0] = 5;
  struct Case {
    const char* name;
    base::Bytes file;
    bool isReadByTheGeneralDecoder;
  };
  // The interlaced file holds 500 zero bytes, more than its passes need, and zeros serve as filter
  // bytes and pixels alike. In the indexed cases a limit of 0 makes each index 0, the one entry
  // that a three-byte palette has. "ABCD" must be understood because its first letter is a
  // capital, unlike that of "teXt".
  const std::vector<Case> cases = {
      {"16-bit", PngFile().Header(5, 3, 6, 16).Pixels(rgba(3, 8 * 5)).End(), true},
      {"interlaced", PngFile().Header(5, 3, 6, 8, 1).Pixels(base::Bytes(500)).End(), true},
      {"a palette after the pixels",
       PngFile()
           .Header(5, 3, 3)
           .Chunk("PLTE", base::Bytes{1, 2, 3})
           .Pixels(FilteredRows(3, 5, 0))
           .Chunk("PLTE", base::Bytes{4, 5, 6})
           .End(),
       true},
      {"rows missing", PngFile().Header(5, 3, 6).Pixels(rgba(2)).End(), false},
      {"no end",
       [&] {
         base::Bytes file = PngFile().Header(5, 3, 6).Pixels(rgba(3)).End();
         // An end chunk is 12 bytes: a length, a type and a checksum of 4 each, with no data.
         file.resize(file.size() - 12);
         return file;
       }(),
       false},
      {"an unknown filter", PngFile().Header(5, 3, 6).Pixels(badFilter).End(), false},
      {"an unknown chunk that must be understood",
       PngFile().Header(5, 3, 6).Chunk("ABCD", base::Bytes{}).Pixels(rgba(3)).End(), false},
      {"indexed without a palette", PngFile().Header(5, 3, 3).Pixels(FilteredRows(3, 5, 0)).End(), false},
      {"no header first", PngFile().Chunk("PLTE", base::Bytes{1, 2, 3}).Header(5, 3, 6).Pixels(rgba(3)).End(), false},
  };
  for (const Case& form : cases) {
    SCOPED_TRACE(form.name);
    EXPECT_FALSE(DecodePngRows(form.file));
    const std::optional<base::Bytes> expected = GeneralDecoding(form.file);
    EXPECT_EQ(expected.has_value(), form.isReadByTheGeneralDecoder);
    const std::optional<Picture> picture = Picture::Decode(form.file);
    // What the row decoder turns down must still be readable exactly when the general decoder can
    // read it.
    EXPECT_EQ(picture.has_value(), expected.has_value());
    if (picture && expected) {
      EXPECT_EQ(picture->rgba, *expected);
    }
  }
}

}  // namespace
}  // namespace tessaly::engine
