/*
 * Computes digests of bytes, texts and files through OpenSSL, and compares files by them. Texts
 * are first turned into bytes and files read into memory, and both then go through `ComputeHash`.
 * A file that cannot be read yields an empty digest, which no algorithm here produces, so
 * emptiness marks the failure.
 */
#include "storage/crypto/hash_utils.h"

#include <openssl/evp.h>

#include <algorithm>

#include "base/files.h"
#include "base/strings.h"
#include "base/unicode.h"

namespace tessaly::storage {
namespace {

const EVP_MD* AlgorithmOf(HashAlgorithmType type) {
  switch (type) {
    case HashAlgorithmType::SHA1:
      return EVP_sha1();
    case HashAlgorithmType::SHA256:
      return EVP_sha256();
    case HashAlgorithmType::SHA384:
      return EVP_sha384();
    case HashAlgorithmType::SHA512:
      return EVP_sha512();
    default:
      return EVP_md5();
  }
}

/// Empty when the file cannot be read.
base::Bytes HashOfFile(const base::Path& path, HashAlgorithmType type) {
  const std::optional<base::Bytes> bytes = base::TryReadFile(path);
  return bytes ? HashUtils::ComputeHash(*bytes, type) : base::Bytes();
}

}  // namespace

base::Bytes HashUtils::ComputeHash(base::ByteView bytes, HashAlgorithmType type) {
  // OpenSSL writes the full digest without being told the buffer's size, so the size must come
  // from the same algorithm: 32 bytes for SHA-256.
  base::Bytes digest(EVP_MD_get_size(AlgorithmOf(type)));
  if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, AlgorithmOf(type), nullptr)) {
    throw base::Error("The digest algorithm is not available");
  }
  return digest;
}

std::string HashUtils::HashToString(base::ByteView bytes, bool isLowerCase, bool withSpaces) {
  std::string text;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    text += base::ToHex(bytes.subspan(i, 1));
    // Five bytes give "01020304 05". A length divisible by four ends in a space, so 16 bytes give
    // 32 digits and 4 spaces.
    if (withSpaces && i % 4 == 3) text += ' ';
  }
  return isLowerCase ? text : base::ToUpperAscii(text);
}

std::string HashUtils::GetHashUtf8Encoding(std::string_view source, HashAlgorithmType type) {
  return base::ToHex(ComputeHash(base::AsBytes(source), type));
}

std::string HashUtils::GetHashUnicodeEncoding(std::string_view source, HashAlgorithmType type) {
  base::Bytes bytes;
  for (const char16_t unit : base::ToUtf16(source)) {
    // The low byte goes first, whatever the byte order of the machine: "A" becomes 41 00. No byte
    // order mark is added.
    bytes.push_back(unit & 0xFF);
    bytes.push_back(unit >> 8);
  }
  return base::ToHex(ComputeHash(bytes, type));
}

std::optional<std::vector<base::Bytes>> HashUtils::GetHashAllFilesInDirectory(const Path& path,
                                                                              HashAlgorithmType type) {
  if (!base::FolderExists(path)) return std::nullopt;
  std::vector<base::Bytes> digests;
  // The digests carry no names; their order is that of `ListFiles`, and an unreadable file keeps
  // its place.
  for (const Path& file : base::ListFiles(path)) digests.push_back(HashOfFile(file, type));
  return digests;
}

bool HashUtils::CompareFilesByHash(const Path& filePath0, const Path& filePath1, HashAlgorithmType type) {
  const base::Bytes first = HashOfFile(filePath0, type);
  // Without the check for emptiness, two unreadable files would compare as equal.
  return !first.empty() && CompareByteHash(first, HashOfFile(filePath1, type));
}

bool HashUtils::CompareFilesByHash(const Path& directoryPath, const Path& fileName0, const Path& fileName1,
                                   HashAlgorithmType type) {
  return base::FolderExists(directoryPath) &&
         CompareFilesByHash(directoryPath / fileName0, directoryPath / fileName1, type);
}

bool HashUtils::CompareByteHash(base::ByteView a1, base::ByteView a2) {
  return std::ranges::equal(a1, a2);
}

}  // namespace tessaly::storage
