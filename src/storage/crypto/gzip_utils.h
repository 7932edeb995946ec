#pragma once

#include <functional>
#include <optional>

#include "base/bytes.h"

namespace tessaly::storage {

/// The gzip format. Data that is not gzip or is damaged raises `FormatError`.
class GZipUtils {
 public:
  /// Data may unpack to a thousand times its size, so more content than this counts as damage.
  static constexpr std::size_t kLargestContent = 100 << 20;

  /// One member without a time stamp, so equal data gives equal bytes.
  static base::Bytes Compress(base::ByteView data);

  /// The content of all members; none for no data. More content than `largest` counts as damage.
  static std::optional<base::Bytes> DecompressFile(base::ByteView data, std::size_t largest = kLargestContent);
  /// For the body of a reply, which a proxy may have decompressed already: data that is not gzip is given as it is.
  static std::optional<base::Bytes> DecompressWeb(base::ByteView data);

  /// Decompresses until there are `limit` bytes, the member ends, or `nextChunk` gives nothing. The result grows with
  /// what is delivered, so `limit` need not be trusted.
  static base::Bytes DecompressMember(const std::function<base::ByteView()>& nextChunk, std::size_t limit);
  /// Whether the member that the chunks begin with unpacks to exactly `length` bytes and ends whole, its checksum
  /// and its length matching. Keeps none of the content; reads no chunk past the one in which the member ends.
  static bool MemberUnpacksTo(const std::function<base::ByteView()>& nextChunk, std::size_t length);
};

}  // namespace tessaly::storage
