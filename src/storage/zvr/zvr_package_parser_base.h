#pragma once

#include <memory>
#include <optional>
#include <string>

#include "storage/zvr/package_stream.h"
#include "storage/zvr/zvr_format.h"

namespace tessaly::storage {

/// What the readers that keep a package open have in common: they read the tables once and each resource on demand.
/// A variant chooses which headers it keeps, and how. One thread at a time.
class ZvrPackageParserBase {
 public:
  virtual ~ZvrPackageParserBase() = default;

  /// False for anything that is no valid package. Errors of opening and reading are logged.
  bool Initialize(const std::filesystem::path& packagePath);
  bool Initialize(base::Bytes packageBytes);
  bool Initialize(std::unique_ptr<PackageStream> stream);
  /// As `Initialize`, for a caller that only asks whether the package reads: an error of opening or reading is thrown
  /// rather than logged.
  bool Open(const std::filesystem::path& packagePath);
  /// Closes the package. Reading a resource afterwards raises `InvalidOperationError`.
  void Dispose() { _resourceStream.reset(); }

  bool ContainsHash(ZvrKey key) const { return GetResourceHeader(key.hash) != nullptr; }
  /// None when the resource is absent, cut short or damaged.
  std::optional<base::Bytes> ResourceBytes(ZvrKey key);
  bool TryGetResourceBytes(ZvrKey key, base::Bytes& bytes);
  /// Reads the resource as UTF-8.
  bool TryGetResourceString(ZvrKey key, std::string& text);

 protected:
  /// The first header with that hash, or null.
  virtual const ZVRResourceHeader* GetResourceHeader(std::uint32_t hash) const = 0;
  /// Both are called with the stream at the start of their table, and leave it after the table.
  virtual void HandleCategories(PackageStream& stream, std::uint32_t count);
  virtual void HandleResources(PackageStream& stream, std::uint32_t count) = 0;
  /// Reads both tables, which follow the file header.
  virtual bool InitializeTables(PackageStream& stream, const ZVRFileHeader& header);

 private:
  /// Reads the header and the tables from `stream`, which it keeps when they are whole. Throws what reading throws.
  void Adopt(std::unique_ptr<PackageStream> stream);

  ZVRFileHeader _zvrFileHeader;
  std::uint64_t _dataOffset = 0;
  std::unique_ptr<PackageStream> _resourceStream;
};

}  // namespace tessaly::storage
