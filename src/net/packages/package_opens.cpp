#include "net/packages/package_opens.h"

#include <array>
#include <exception>
#include <set>

#include "engine/assets/bundle_format.h"
#include "storage/crypto/gzip_utils.h"
#include "storage/zvr/package_stream.h"
#include "storage/zvr/zvr_reading.h"

namespace tessaly::net {
namespace {

/// Every entry that the bundle lists reads whole, its checksum included.
bool EveryEntryReads(const std::filesystem::path& path) {
  const auto bundle = engine::ReadBundleFile(path);
  if (!bundle) return false;
  for (const auto& [name, kind] : bundle->Assets()) bundle->ReadContents(name);
  return true;
}

/// Every resource of the table lies inside the data and, in a compressed package, is a whole gzip member of its length.
bool EveryResourceReads(const std::filesystem::path& path) {
  namespace reading = storage::zvr_reading;
  storage::FilePackageStream stream(path);
  const auto header = reading::ReadValidFileHeader(stream);
  if (!header || !reading::HasTablesAndData(stream, *header)) return false;
  stream.Seek(stream.Position() + reading::TableSize<storage::ZVRCategoryHeader>(header->categories_count));
  const std::vector<storage::ZVRResourceHeader> resources = reading::ReadResources(stream, header->resources_count);
  const std::uint64_t dataOffset = stream.Position();
  const std::uint64_t dataSize = stream.Length() - dataOffset;
  // Resources may share their bytes: each span is read once.
  std::set<std::pair<std::uint32_t, std::uint32_t>> read;
  std::array<std::uint8_t, 4096> chunk;
  for (const storage::ZVRResourceHeader& resource : resources) {
    if (!read.emplace(resource.offset, resource.length).second) continue;
    if (resource.offset >= dataSize) return false;
    if (header->data_type != storage::ZVRDataType::TYPE_COMPRESSED) {
      if (resource.length > dataSize - resource.offset) return false;
      continue;
    }
    stream.Seek(dataOffset + resource.offset);
    const auto next = [&] { return base::ByteView(chunk.data(), stream.Read(chunk)); };
    if (!storage::GZipUtils::MemberUnpacksTo(next, resource.length)) return false;
  }
  return true;
}

}  // namespace

bool PackageOpens(const std::filesystem::path& path, PackageForm form) {
  try {
    return form == PackageForm::Bundle ? EveryEntryReads(path) : EveryResourceReads(path);
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace tessaly::net
