#pragma once

#include <filesystem>

#include "base/bytes.h"

namespace tessaly::storage {

/// The bytes of a package, readable at any position.
class PackageStream {
 public:
  virtual ~PackageStream() = default;

  virtual std::uint64_t Length() const = 0;
  std::uint64_t Position() const { return _position; }
  /// The position may lie past the end; nothing can be read there.
  void Seek(std::uint64_t position) { _position = position; }
  std::uint64_t Remaining() const { return _position < Length() ? Length() - _position : 0; }

  /// Fills `buffer` as far as the stream reaches, and gives the count.
  std::size_t Read(std::span<std::uint8_t> buffer);

 protected:
  /// Fills all of `buffer`, which lies inside the stream, or raises `IoError`.
  virtual void ReadAt(std::uint64_t position, std::span<std::uint8_t> buffer) = 0;

 private:
  std::uint64_t _position = 0;
};

class MemoryPackageStream : public PackageStream {
 public:
  /// `bytes` must outlive the stream.
  explicit MemoryPackageStream(base::ByteView bytes) : _bytes(bytes) {}
  explicit MemoryPackageStream(base::Bytes&& bytes) : _owned(std::move(bytes)), _bytes(_owned) {}
  MemoryPackageStream(const MemoryPackageStream&) = delete;

  std::uint64_t Length() const override { return _bytes.size(); }

 protected:
  void ReadAt(std::uint64_t position, std::span<std::uint8_t> buffer) override;

 private:
  base::Bytes _owned;
  base::ByteView _bytes;
};

/// Keeps its file open, so it reads on even when the file is replaced or deleted.
class FilePackageStream : public PackageStream {
 public:
  /// Raises `IoError`.
  explicit FilePackageStream(const std::filesystem::path& path);
  FilePackageStream(const FilePackageStream&) = delete;
  ~FilePackageStream() override;

  std::uint64_t Length() const override { return _length; }

 protected:
  void ReadAt(std::uint64_t position, std::span<std::uint8_t> buffer) override;

 private:
  int _descriptor;
  std::uint64_t _length = 0;
};

}  // namespace tessaly::storage
