#pragma once

#include <filesystem>

#include "base/bytes.h"
#include "base/tasks.h"

namespace tessaly::storage {

/// The standard CRC-32. A file of any size is read through one buffer; one that cannot be read raises `IoError`.
class CrcCalculator {
 public:
  static constexpr std::size_t kBufferSizeInBytes = 512 * 1024;

  static std::uint32_t GetCrc(base::ByteView data);
  static std::uint32_t GetCrc(const std::filesystem::path& filePath, const base::CancellationToken& token = {});
  static base::Task<std::uint32_t> GetCrcAsync(std::filesystem::path filePath, base::CancellationToken token = {});
};

/// A file that cannot be read is an error, not an invalid file.
class CrcValidator {
 public:
  static bool IsFileValid(const std::filesystem::path& filePath, std::uint32_t validCrc);
  static base::Task<bool> IsFileValidAsync(std::filesystem::path filePath, std::uint32_t validCrc);
};

}  // namespace tessaly::storage
