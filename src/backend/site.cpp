#include "backend/site.h"

#include "base/files.h"
#include "base/safe_path.h"
#include "base/strings.h"
#include "storage/crypto/hash_utils.h"

namespace tessaly::backend {
namespace {

std::optional<base::Bytes> ReadBelow(const base::Path& root, std::string_view name) {
  const auto path = base::SafePath(root, name);
  return path && base::FileExists(*path) ? base::TryReadFile(*path) : std::nullopt;
}

}  // namespace

std::optional<base::Bytes> Site::ReadServedFile(std::string_view folder, std::string_view name) const {
  if (auto own = ReadBelow(dataFolder / folder, name)) return own;
  if (auto built = ReadBelow(contentFolder / folder, name)) return built;
  return ReadBelow(contentFolder / folder, std::string(name) + ".bundle");
}

std::string Site::ETagOf(base::ByteView content) const {
  constexpr auto kDigest = storage::HashAlgorithmType::SHA1;
  const std::string ofContent = base::ToHex(storage::HashUtils::ComputeHash(content, kDigest));
  return storage::HashUtils::GetHashUtf8Encoding(address + ofContent, kDigest);
}

}  // namespace tessaly::backend
