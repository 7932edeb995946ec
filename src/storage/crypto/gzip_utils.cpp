/*
 * Packs bytes into gzip and unpacks them through zlib in three ways: whole buffers, chunks pulled
 * from a callback up to a limit, and a check that only counts the output. The first two ways of
 * unpacking share `Inflater`, which owns the zlib stream of one member, so data with several
 * members takes a new one for each. `Inflater` moves the caller's view forward as it consumes
 * input, and that is how the start of the next member is found. The check drives zlib itself and
 * answers false for damaged data, where `Inflater` throws.
 */
#include "storage/crypto/gzip_utils.h"

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <array>
#include <limits>
#include <new>

#include "base/errors.h"

namespace tessaly::storage {
namespace {

/// The largest window, with a gzip wrapper in place of zlib's own.
constexpr int kGzipWindowBits = MAX_WBITS + 16;
constexpr int kDefaultMemoryLevel = 8;
constexpr std::size_t kOutputStep = 16 * 1024;
constexpr std::size_t kMaxStep = std::numeric_limits<uInt>::max();

// The two bytes open every gzip member. After a member, `DecompressFile` stops at data that begins
// otherwise and leaves it unread.
bool BeginsWithMember(base::ByteView data) {
  return data.size() >= 2 && data[0] == 0x1F && data[1] == 0x8B;
}

/// Decompresses one member.
class Inflater {
 public:
  explicit Inflater(std::size_t largest = GZipUtils::kLargestContent) : _largest(largest) {
    if (inflateInit2(&_stream, kGzipWindowBits) != Z_OK) throw std::bad_alloc();
  }
  // zlib's internal state points back to its stream, so a copied stream would be unusable, and
  // both copies would free the same state.
  Inflater(const Inflater&) = delete;
  ~Inflater() { inflateEnd(&_stream); }

  bool IsEnded() const { return _isEnded; }

  /// Consumes `input` from its front, until it is used up, the member ends, or `output` has `limit` bytes.
  void Inflate(base::ByteView& input, base::Bytes& output, std::size_t limit) {
    while (!_isEnded && output.size() < limit) {
      const std::size_t used = output.size();
      // With a limit of 20000 and 16384 bytes held, the room is 3616, so the output never passes
      // the limit.
      const std::size_t room = std::min(kOutputStep, limit - used);
      output.resize(used + room);
      _stream.next_in = input.data();
      // A view longer than `uInt` can count goes in over several rounds.
      _stream.avail_in = static_cast<uInt>(std::min(input.size(), kMaxStep));
      _stream.next_out = output.data() + used;
      _stream.avail_out = static_cast<uInt>(room);
      const int status = inflate(&_stream, Z_NO_FLUSH);
      // What follows the end of the member stays in the caller's view.
      input = input.subspan(_stream.next_in - input.data());
      output.resize(used + room - _stream.avail_out);
      // `Z_BUF_ERROR` only says that no progress was possible, for instance without input, and is
      // no sign of damage.
      if (status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR) {
        throw base::FormatError(std::string("Damaged gzip data: ") + (_stream.msg ? _stream.msg : zError(status)));
      }
      // Checked after each step, so the excess held is at most one step. `output` may already hold
      // earlier members, so the bound covers them all together.
      if (output.size() > _largest) throw base::FormatError("The gzip data unpacks to too much");
      _isEnded = status == Z_STREAM_END;
      // Unfilled room means that zlib has nothing more to give. A full buffer may leave output
      // pending inside zlib, so the loop goes on even without input.
      if (input.empty() && _stream.avail_out != 0) return;
    }
  }

 private:
  z_stream _stream{};
  std::size_t _largest;
  bool _isEnded = false;
};

}  // namespace

base::Bytes GZipUtils::Compress(base::ByteView data) {
  // The bound on the packed size exceeds the input size, and both must fit `uInt`; half the range
  // leaves space for that growth.
  if (data.size() > kMaxStep / 2) throw base::ArgumentOutOfRangeError("Too much data to compress at once");
  z_stream stream{};
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, kDefaultMemoryLevel,
                   Z_DEFAULT_STRATEGY) != Z_OK) {
    throw std::bad_alloc();
  }
  // A buffer of this size lets a single `deflate` call with `Z_FINISH` complete the member.
  base::Bytes output(deflateBound(&stream, data.size()));
  stream.next_in = data.data();
  stream.avail_in = static_cast<uInt>(data.size());
  stream.next_out = output.data();
  stream.avail_out = static_cast<uInt>(output.size());
  const int status = deflate(&stream, Z_FINISH);
  output.resize(stream.total_out);
  deflateEnd(&stream);
  if (status != Z_STREAM_END) throw base::Error(std::string("Cannot compress: ") + zError(status));
  return output;
}

std::optional<base::Bytes> GZipUtils::DecompressFile(base::ByteView data, std::size_t largest) {
  if (data.empty()) return std::nullopt;
  base::Bytes output;
  do {
    Inflater inflater(largest);
    inflater.Inflate(data, output, output.max_size());
    // The output limit is out of reach here, so a return before the end means that the input ran
    // out.
    if (!inflater.IsEnded()) throw base::FormatError("Damaged gzip data: it is cut short");
  } while (BeginsWithMember(data));
  return output;
}

std::optional<base::Bytes> GZipUtils::DecompressWeb(base::ByteView data) {
  // Empty data takes the first branch as well, which turns it into no value instead of an empty
  // one.
  return data.empty() || BeginsWithMember(data) ? DecompressFile(data) : base::Bytes(data.begin(), data.end());
}

base::Bytes GZipUtils::DecompressMember(const std::function<base::ByteView()>& nextChunk, std::size_t limit) {
  Inflater inflater;
  base::Bytes output;
  while (!inflater.IsEnded() && output.size() < limit) {
    base::ByteView chunk = nextChunk();
    // A member cut short is no error here: the caller gets what was unpacked so far.
    if (chunk.empty()) break;
    inflater.Inflate(chunk, output, limit);
  }
  return output;
}

bool GZipUtils::MemberUnpacksTo(const std::function<base::ByteView()>& nextChunk, std::size_t length) {
  z_stream stream{};
  if (inflateInit2(&stream, kGzipWindowBits) != Z_OK) throw std::bad_alloc();
  std::array<std::uint8_t, kOutputStep> scratch;
  std::size_t produced = 0;
  int status = Z_OK;
  // The loop goes on at exactly `length` bytes, since the checksum may still be unread; one byte
  // more settles the answer as false.
  while (status != Z_STREAM_END && produced <= length) {
    const base::ByteView chunk = nextChunk();
    if (chunk.empty()) break;
    stream.next_in = chunk.data();
    stream.avail_in = static_cast<uInt>(std::min(chunk.size(), kMaxStep));
    do {
      stream.next_out = scratch.data();
      stream.avail_out = static_cast<uInt>(scratch.size());
      status = inflate(&stream, Z_NO_FLUSH);
      produced += scratch.size() - stream.avail_out;
    } while (status == Z_OK && (stream.avail_in != 0 || stream.avail_out == 0) && produced <= length);
    if (status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR) break;
  }
  inflateEnd(&stream);
  // zlib ends a gzip member only once its checksum and length have matched what it unpacked.
  return status == Z_STREAM_END && produced == length;
}

}  // namespace tessaly::storage
