#include "engine/drawing/png_rows.h"

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "engine/drawing/png_chunks.h"

namespace tessaly::engine {
namespace {

using png::BigEndian;
using png::kChunkOverhead;
using png::kFieldSize;

constexpr std::size_t kHeaderSize = 13;

enum class Colours : std::uint8_t { Grey = 0, Rgb = 2, Indexed = 3, GreyAndAlpha = 4, Rgba = 6 };

constexpr std::uint32_t TypeOf(std::string_view name) {
  return std::uint32_t{std::uint8_t(name[0])} << 24 | std::uint32_t{std::uint8_t(name[1])} << 16 |
         std::uint32_t{std::uint8_t(name[2])} << 8 | std::uint8_t(name[3]);
}

int ChannelsOf(Colours colours) {
  switch (colours) {
    case Colours::Grey:
    case Colours::Indexed:
      return 1;
    case Colours::GreyAndAlpha:
      return 2;
    case Colours::Rgb:
      return 3;
    case Colours::Rgba:
      return 4;
  }
  return 0;
}

int Paeth(int left, int up, int upLeft) {
  const int estimate = left + up - upLeft;
  const int toLeft = std::abs(estimate - left);
  const int toUp = std::abs(estimate - up);
  const int toUpLeft = std::abs(estimate - upLeft);
  if (toLeft <= toUp && toLeft <= toUpLeft) return left;
  return toUp <= toUpLeft ? up : upLeft;
}

/// Reverses the filter of a row of `size` bytes in place; `above` is the row before it, reversed, or zeros. The first
/// pixel of a row has nothing to its left, which counts as zeros.
bool Unfilter(std::uint8_t filter, std::uint8_t* row, const std::uint8_t* above, std::size_t size, int pixelSize) {
  const std::size_t first = std::min<std::size_t>(pixelSize, size);
  switch (filter) {
    case 0:
      return true;
    case 1:
      for (std::size_t at = first; at < size; ++at) row[at] += row[at - pixelSize];
      return true;
    case 2:
      for (std::size_t at = 0; at < size; ++at) row[at] += above[at];
      return true;
    case 3:
      for (std::size_t at = 0; at < first; ++at) row[at] += above[at] >> 1;
      for (std::size_t at = first; at < size; ++at) row[at] += (row[at - pixelSize] + above[at]) >> 1;
      return true;
    case 4:
      for (std::size_t at = 0; at < first; ++at) row[at] += above[at];
      for (std::size_t at = first; at < size; ++at) {
        row[at] += Paeth(row[at - pixelSize], above[at], above[at - pixelSize]);
      }
      return true;
    default:
      return false;
  }
}

/// What the chunks before the pixel data say.
struct Form {
  int width = 0;
  int height = 0;
  Colours colours = Colours::Rgba;
  std::array<Color32, 256> palette;
  int paletteSize = 0;
  /// For grey and RGB: the one colour that stands for a transparent pixel.
  std::optional<std::array<std::uint8_t, 3>> transparent;

  /// Writes a reversed row as four channels.
  void Expand(const std::uint8_t* row, std::uint8_t* rgba) const {
    const bool keyed = transparent.has_value();
    const std::array<std::uint8_t, 3> key = transparent.value_or(std::array<std::uint8_t, 3>{});
    for (int x = 0; x < width; ++x, rgba += 4) {
      switch (colours) {
        case Colours::Grey:
          rgba[0] = rgba[1] = rgba[2] = row[x];
          rgba[3] = keyed && row[x] == key[0] ? 0 : 255;
          break;
        case Colours::GreyAndAlpha:
          rgba[0] = rgba[1] = rgba[2] = row[2 * x];
          rgba[3] = row[2 * x + 1];
          break;
        case Colours::Rgb: {
          const std::uint8_t* pixel = row + 3 * x;
          std::copy_n(pixel, 3, rgba);
          rgba[3] = keyed && pixel[0] == key[0] && pixel[1] == key[1] && pixel[2] == key[2] ? 0 : 255;
          break;
        }
        case Colours::Indexed: {
          const Color32 colour = palette[row[x]];
          rgba[0] = colour.r, rgba[1] = colour.g, rgba[2] = colour.b, rgba[3] = colour.a;
          break;
        }
        case Colours::Rgba:
          std::copy_n(row + 4 * x, 4, rgba);
          break;
      }
    }
  }
};

/// Reads the header chunk's data; nothing for a form that this decoder leaves to the general one.
std::optional<Form> ReadHeader(base::ByteView data) {
  if (data.size() != kHeaderSize) return std::nullopt;
  const std::uint32_t width = BigEndian(data.subspan(0, 4));
  const std::uint32_t height = BigEndian(data.subspan(4, 4));
  const std::uint8_t depth = data[8];
  const auto colours = static_cast<Colours>(data[9]);
  const bool isKnown = colours == Colours::Grey || colours == Colours::Rgb || colours == Colours::Indexed ||
                       colours == Colours::GreyAndAlpha || colours == Colours::Rgba;
  const bool isPlain = data[10] == 0 && data[11] == 0 && data[12] == 0;
  if (width < 1 || height < 1 || std::max(width, height) > std::uint32_t(kMaxPictureSide) || depth != 8 || !isKnown ||
      !isPlain) {
    return std::nullopt;
  }
  Form form{.width = int(width), .height = int(height), .colours = colours};
  form.palette.fill({0, 0, 0, 255});
  return form;
}

/// Unpacks the pixel data, which may come in any number of chunks, row by row.
class RowInflater {
 public:
  explicit RowInflater(const Form& form, Picture& picture)
      : _form(form),
        _picture(picture),
        _pixelSize(ChannelsOf(form.colours)),
        _rowSize(std::size_t(form.width) * _pixelSize),
        _rows(2 * (_rowSize + 1)) {}

  ~RowInflater() {
    if (_isStarted) inflateEnd(&_stream);
  }

  RowInflater(const RowInflater&) = delete;
  RowInflater& operator=(const RowInflater&) = delete;

  /// False when the data is damaged, or unpacks to more than the rows.
  bool Take(base::ByteView data) {
    while (!_isStarted && !data.empty()) {
      _zlibHeader[_zlibHeaderSize++] = data[0];
      data = data.subspan(1);
      if (_zlibHeaderSize == 2 && !Start()) return false;
    }
    _stream.next_in = data.data();
    _stream.avail_in = static_cast<uInt>(data.size());
    while (_stream.avail_in > 0 && !_isEnded) {
      // Past the last row, any byte is one too many.
      std::array<std::uint8_t, 1> beyond;
      const bool isPast = _row == _form.height;
      _stream.next_out = isPast ? beyond.data() : Current() + _filled;
      _stream.avail_out = static_cast<uInt>(isPast ? beyond.size() : _rowSize + 1 - _filled);
      const int status = inflate(&_stream, Z_NO_FLUSH);
      if ((status != Z_OK && status != Z_STREAM_END) || (isPast && _stream.avail_out == 0)) return false;
      if (!isPast) _filled = _rowSize + 1 - _stream.avail_out;
      if (_filled == _rowSize + 1 && !FinishRow()) return false;
      _isEnded = status == Z_STREAM_END;
    }
    return true;
  }

  /// Every row, and the end of the compressed data.
  bool IsWhole() const { return _row == _form.height && _isEnded; }

 private:
  std::uint8_t* Current() { return &_rows[(_row % 2) * (_rowSize + 1)]; }
  const std::uint8_t* Above() { return &_rows[((_row + 1) % 2) * (_rowSize + 1)]; }

  /// The two bytes before the compressed data are checked as the general decoder checks them, which ignores the
  /// checksum after it.
  bool Start() {
    const int method = _zlibHeader[0];
    const int flags = _zlibHeader[1];
    if ((method * 256 + flags) % 31 != 0 || (flags & 32) != 0 || (method & 15) != Z_DEFLATED) return false;
    if (inflateInit2(&_stream, -MAX_WBITS) != Z_OK) return false;
    _isStarted = true;
    return true;
  }

  bool FinishRow() {
    std::uint8_t* row = Current();
    if (!Unfilter(row[0], row + 1, Above() + 1, _rowSize, _pixelSize)) return false;
    _form.Expand(row + 1, &_picture.rgba[std::size_t(_row) * _form.width * 4]);
    ++_row;
    _filled = 0;
    return true;
  }

  const Form& _form;
  Picture& _picture;
  const int _pixelSize;
  const std::size_t _rowSize;
  /// The row being unpacked and the one above it, in turns, each after its filter's byte.
  base::Bytes _rows;
  std::size_t _filled = 0;
  int _row = 0;
  z_stream _stream{};
  bool _isStarted = false;
  bool _isEnded = false;
  std::array<std::uint8_t, 2> _zlibHeader{};
  int _zlibHeaderSize = 0;
};

}  // namespace

std::optional<Picture> DecodePngRows(base::ByteView file) {
  if (!base::AsText(file).starts_with(png::kSignature)) return std::nullopt;
  std::optional<Form> form;
  Picture picture;
  std::unique_ptr<RowInflater> inflater;
  for (std::size_t at = png::kSignature.size(); at + kChunkOverhead <= file.size();) {
    const std::size_t length = BigEndian(file.subspan(at, kFieldSize));
    if (length > file.size() - at - kChunkOverhead) return std::nullopt;
    const std::uint32_t type = BigEndian(file.subspan(at + kFieldSize, kFieldSize));
    const base::ByteView data = file.subspan(at + 2 * kFieldSize, length);
    at += length + kChunkOverhead;

    if (!form) {
      if (type != TypeOf("IHDR") || !(form = ReadHeader(data))) return std::nullopt;
      continue;
    }
    switch (type) {
      case TypeOf("PLTE"):
        // One after the pixel data would still colour them, as the general decoder reads it.
        if (inflater || length > 3 * form->palette.size() || length % 3 != 0) return std::nullopt;
        form->paletteSize = static_cast<int>(length / 3);
        for (int entry = 0; entry < form->paletteSize; ++entry) {
          form->palette[entry] = {data[3 * entry], data[3 * entry + 1], data[3 * entry + 2], 255};
        }
        break;
      case TypeOf("tRNS"):
        if (inflater) return std::nullopt;
        if (form->colours == Colours::Indexed) {
          if (form->paletteSize == 0 || length > std::size_t(form->paletteSize)) return std::nullopt;
          for (std::size_t entry = 0; entry < length; ++entry) form->palette[entry].a = data[entry];
        } else {
          const int channels = ChannelsOf(form->colours);
          if (channels % 2 == 0 || length != std::size_t(2 * channels)) return std::nullopt;
          std::array<std::uint8_t, 3> key{};
          // Each sample takes two bytes, of which an 8-bit picture compares the second.
          for (int channel = 0; channel < channels; ++channel) key[channel] = data[2 * channel + 1];
          form->transparent = key;
        }
        break;
      case TypeOf("IDAT"):
        if (!inflater) {
          if (form->colours == Colours::Indexed && form->paletteSize == 0) return std::nullopt;
          picture = {form->width, form->height};
          picture.rgba.resize(std::size_t(form->width) * form->height * 4);
          inflater = std::make_unique<RowInflater>(*form, picture);
        }
        if (!inflater->Take(data)) return std::nullopt;
        break;
      case TypeOf("IEND"):
        if (!inflater || !inflater->IsWhole()) return std::nullopt;
        return picture;
      default:
        // A second header, or a chunk that must be understood to read the pixels.
        if ((type & (1u << 29)) == 0) return std::nullopt;
        break;
    }
  }
  return std::nullopt;
}

}  // namespace tessaly::engine
