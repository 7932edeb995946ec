/*
 * Resolves served names against two roots, the data folder first, so that a file there hides its
 * namesake in the built content. Reading goes through the same lookup.
 */
#include "backend/site.h"

#include "base/files.h"
#include "base/safe_path.h"
#include "base/strings.h"
#include "storage/crypto/hash_utils.h"

namespace tessaly::backend {
namespace {

std::optional<base::Path> FindBelow(const base::Path& root, std::string_view name) {
  auto path = base::SafePath(root, name);
  return path && base::FileExists(*path) ? path : std::nullopt;
}

}  // namespace

std::optional<base::Bytes> Site::ReadServedFile(std::string_view folder, std::string_view name) const {
  const auto path = FindServedFile(folder, name);
  return path ? base::TryReadFile(*path) : std::nullopt;
}

std::optional<base::Path> Site::FindServedFile(std::string_view folder, std::string_view name) const {
  if (auto own = FindBelow(dataFolder / folder, name)) return own;
  if (auto built = FindBelow(contentFolder / folder, name)) return built;
  // Only built content gets the suffix, and last: `a` finds `a.bundle` there, but not in the data
  // folder.
  return FindBelow(contentFolder / folder, std::string(name) + ".bundle");
}

std::string Site::ETagOf(base::ByteView content) const {
  constexpr auto kDigest = storage::HashAlgorithmType::SHA1;
  const std::string ofContent = base::ToHex(storage::HashUtils::ComputeHash(content, kDigest));
  // The hexadecimal digest is hashed again behind the address, so the same bytes get another tag
  // on another port.
  return storage::HashUtils::GetHashUtf8Encoding(address + ofContent, kDigest);
}

}  // namespace tessaly::backend
