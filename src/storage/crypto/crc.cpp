/*
 * Computes checksums of memory or files and compares them with an expected value; the asynchronous
 * forms run the blocking ones as tasks.
 */
#include "storage/crypto/crc.h"

#include <zlib.h>

#include "storage/zvr/package_stream.h"

namespace tessaly::storage {

std::uint32_t CrcCalculator::GetCrc(base::ByteView data) {
  return crc32_z(0, data.data(), data.size());
}

std::uint32_t CrcCalculator::GetCrc(const std::filesystem::path& filePath, const base::CancellationToken& token) {
  FilePackageStream file(filePath);
  base::Bytes buffer(std::min<std::uint64_t>(file.Length(), kBufferSizeInBytes));
  std::uint32_t crc = 0;
  while (const std::size_t count = file.Read(buffer)) {
    token.ThrowIfCancelled();
    // Passing the previous value back in makes the blocks count as one run of bytes. An empty file
    // never enters the loop and gives 0, as empty data does.
    crc = crc32_z(crc, buffer.data(), count);
  }
  return crc;
}

base::Task<std::uint32_t> CrcCalculator::GetCrcAsync(std::filesystem::path filePath, base::CancellationToken token) {
  // The task owns its path and token, since it may outlive the caller's.
  return base::RunTask([filePath = std::move(filePath), token] { return GetCrc(filePath, token); });
}

bool CrcValidator::IsFileValid(const std::filesystem::path& filePath, std::uint32_t validCrc) {
  return CrcCalculator::GetCrc(filePath) == validCrc;
}

base::Task<bool> CrcValidator::IsFileValidAsync(std::filesystem::path filePath, std::uint32_t validCrc) {
  return base::RunTask([filePath = std::move(filePath), validCrc] { return IsFileValid(filePath, validCrc); });
}

}  // namespace tessaly::storage
