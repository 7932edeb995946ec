// The gzip reader, on whole files, on replies, and piece by piece.

#include "fuzz/support/content.h"
#include "storage/crypto/gzip_utils.h"

namespace tessaly::fuzz {

using storage::GZipUtils;

Seeds MakeSeeds() {
  Seeds seeds;
  // Compressed here so that mutations start from valid gzip data and not from plain text.
  for (const base::Bytes& file : ShippedAssets(engine::AssetKind::Text)) seeds.push_back(GZipUtils::Compress(file));
  return seeds;
}

void Fuzz(base::ByteView input) {
  Accepts([&] { GZipUtils::DecompressWeb(input); });
  Accepts([&] { GZipUtils::DecompressFile(input); });

  constexpr std::size_t kLimit = 3000;
  // Each call cuts at most 61 bytes off the captured rest, so 130 bytes arrive as 61, 61 and 8,
  // and then as empty chunks.
  const auto nextChunk = [rest = input]() mutable {
    const base::ByteView chunk = rest.first(std::min<std::size_t>(rest.size(), 61));
    rest = rest.subspan(chunk.size());
    return chunk;
  };
  Accepts([&] { Check(GZipUtils::DecompressMember(nextChunk, kLimit).size() <= kLimit, "the limit is kept"); });
}

}  // namespace tessaly::fuzz
