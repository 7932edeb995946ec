#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/bytes.h"

namespace tessaly::storage {

/// Any other value means MD5.
enum class HashAlgorithmType { MD5, SHA1, SHA256, SHA384, SHA512 };

/// Digests of texts and files. Missing or unreadable files never raise.
class HashUtils {
 public:
  using Path = std::filesystem::path;

  static base::Bytes ComputeHash(base::ByteView bytes, HashAlgorithmType type);
  /// With `withSpaces`, a space follows every fourth byte.
  static std::string HashToString(base::ByteView bytes, bool isLowerCase, bool withSpaces);

  /// In lower-case hexadecimal. The default encoding is UTF-8; "Unicode" is UTF-16, little-endian.
  static std::string GetHashUtf8Encoding(std::string_view source, HashAlgorithmType type);
  static std::string GetHashDefaultEncoding(std::string_view source, HashAlgorithmType type) {
    return GetHashUtf8Encoding(source, type);
  }
  static std::string GetHashUnicodeEncoding(std::string_view source, HashAlgorithmType type);

  /// One digest for each file directly in the directory, empty for one that cannot be read; none without a directory.
  static std::optional<std::vector<base::Bytes>> GetHashAllFilesInDirectory(const Path& path, HashAlgorithmType type);

  static bool CompareFilesByHash(const Path& filePath0, const Path& filePath1, HashAlgorithmType type);
  static bool CompareFilesByHash(const Path& directoryPath, const Path& fileName0, const Path& fileName1,
                                 HashAlgorithmType type);
  static bool CompareByteHash(base::ByteView a1, base::ByteView a2);
};

}  // namespace tessaly::storage
