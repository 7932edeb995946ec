/*
 * Writes and reads bundles through libzip, entirely in memory or from an open file. Writing adds
 * the entries to an archive over a growable buffer, closes the archive to produce the zip, then
 * reads the buffer back. Reading checks the archive comment, indexes the entry names by kind, and
 * unpacks an entry only when its contents are asked for. Both directions rely on the same table of
 * extensions.
 */
#include "engine/assets/bundle_format.h"

#include <zip.h>

#include <algorithm>
#include <array>

#include "base/json.h"

namespace tessaly::engine {
namespace {

// Written into new bundles and compared on opening, so changing it makes existing bundles
// unreadable.
constexpr std::string_view kComment = "tessaly-bundle 1";
/// In the order of `AssetKind`.
constexpr std::array<std::string_view, 7> kExtensions = {".data", ".template", ".sprite", ".texture",
                                                         ".font", ".sound",    ".text"};
/// A few hostile bytes can claim any size.
constexpr zip_uint64_t kLargestEntry = 128 << 20;
/// 1 January 1980, the first day that the format knows.
constexpr zip_uint16_t kFixedDate = 1 << 5 | 1;

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using Buffer = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;

/// The archive takes a share of its own in `buffer`.
Archive OpenArchive(const Buffer& buffer, int flags) {
  // A failed open takes no share, and `buffer` alone frees the source. After a successful one, the
  // archive and `buffer` each release one reference.
  Archive archive(buffer ? zip_open_from_source(buffer.get(), flags, nullptr) : nullptr, &zip_discard);
  if (archive) zip_source_keep(buffer.get());
  return archive;
}

// The name "ui/star" as a Texture becomes "ui/star.texture"; `AddToIndex` splits it again.
std::string EntryName(std::string_view name, AssetKind kind) {
  return std::string(name).append(kExtensions[static_cast<std::size_t>(kind)]);
}

class ZipSource final : public AssetSource {
 public:
  /// `archive` may point into `bytes`.
  static std::unique_ptr<AssetSource> Open(Archive archive, base::Bytes bytes) {
    const char* comment = archive ? zip_get_archive_comment(archive.get(), nullptr, ZIP_FL_ENC_RAW) : nullptr;
    if (!comment || comment != kComment) return nullptr;
    return std::make_unique<ZipSource>(std::move(archive), std::move(bytes));
  }

  ZipSource(Archive archive, base::Bytes bytes) : _bytes(std::move(bytes)), _archive(std::move(archive)) {
    for (zip_int64_t i = 0, count = zip_get_num_entries(_archive.get(), 0); i < count; ++i) {
      if (const char* entry = zip_get_name(_archive.get(), i, 0)) AddToIndex(entry);
    }
  }

  const Index& Assets() const override { return _index; }

  std::string ReadContents(const std::string& name) override {
    // `at` throws `std::out_of_range` for a name that is not in the index.
    const std::string entry = EntryName(name, _index.at(name));
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen(_archive.get(), entry.c_str(), 0),
                                                                  &zip_fclose);
    zip_stat_t status;
    // The size is only the archive's claim, so it is checked before memory is reserved for it.
    if (file && zip_stat(_archive.get(), entry.c_str(), 0, &status) == 0 && status.size <= kLargestEntry) {
      std::string contents(status.size, '\0');
      // The checksum is compared only by a read that meets the end.
      char beyond = 0;
      // An entry of 5 bytes must give 5, then 0. A short read, further data or a wrong checksum
      // ends in the throw below.
      if (zip_fread(file.get(), contents.data(), status.size) == static_cast<zip_int64_t>(status.size) &&
          zip_fread(file.get(), &beyond, 1) == 0) {
        return contents;
      }
    }
    throw base::FormatError("the bundle entry " + entry + " is damaged");
  }

  base::Value ReadDescription(const std::string& name) override { return base::ParseJson(ReadContents(name)); }

 private:
  void AddToIndex(std::string_view entry) {
    // The last dot divides, so "v1.2.sprite" is the sprite "v1.2".
    const std::size_t dot = entry.rfind('.');
    if (dot == std::string_view::npos) return;
    const auto extension = std::ranges::find(kExtensions, entry.substr(dot));
    if (extension == kExtensions.end()) return;
    // Kinds share one set of names: of "logo.sprite" and "logo.texture", only the first in the
    // archive is kept.
    _index.emplace(entry.substr(0, dot), static_cast<AssetKind>(extension - kExtensions.begin()));
  }

  // Declared before `_archive` and so destroyed after it, because the archive may read from these
  // bytes until it is discarded.
  base::Bytes _bytes;
  Archive _archive;
  Index _index;
};

void AddEntry(zip_t* archive, const BundleEntry& entry, Compression compression) {
  const std::string name = EntryName(entry.name, entry.kind);
  // Nothing is copied here: libzip reads the contents in `zip_close`, so the views must stay valid
  // until then.
  zip_source_t* contents = zip_source_buffer(archive, entry.contents.data(), entry.contents.size(), 0);
  const zip_int64_t index = zip_file_add(archive, name.c_str(), contents, ZIP_FL_ENC_UTF_8);
  if (index < 0) {
    // The archive owns the source only once the add succeeds. A second entry of the same name is
    // refused and comes here.
    zip_source_free(contents);
    throw base::IoError("cannot add " + name + " to a bundle: " + zip_strerror(archive));
  }
  // PNG and JPEG are compressed already, so deflating them would cost time for almost no gain.
  const bool isStored = compression == Compression::None || entry.kind == AssetKind::Texture;
  zip_set_file_compression(archive, index, isStored ? ZIP_CM_STORE : ZIP_CM_DEFLATE, isStored ? 0 : 6);
  // The current time would make equal entries give different bytes.
  zip_file_set_dostime(archive, index, 0, kFixedDate, 0);
}

}  // namespace

base::Bytes WriteBundle(std::span<const BundleEntry> entries, Compression compression) {
  const Buffer buffer(zip_source_buffer_create(nullptr, 0, 0, nullptr), &zip_source_free);
  Archive archive = OpenArchive(buffer, ZIP_TRUNCATE);
  if (!archive) throw base::IoError("cannot begin a bundle");
  for (const BundleEntry& entry : entries) AddEntry(archive.get(), entry, compression);
  // An archive without entries would not be written at all.
  if (entries.empty()) AddEntry(archive.get(), {".empty", AssetKind::Text, ""}, compression);
  zip_set_archive_comment(archive.get(), kComment.data(), kComment.size());
  if (zip_close(archive.get()) != 0) {
    throw base::IoError(std::string("cannot write a bundle: ") + zip_strerror(archive.get()));
  }
  // A successful `zip_close` has freed the archive, while a failed one leaves it to be discarded.
  // Releasing any earlier would leak it on a throw.
  std::ignore = archive.release();

  // The share that `buffer` kept outlives the archive and now holds the finished zip.
  zip_stat_t status;
  if (zip_source_stat(buffer.get(), &status) != 0 || zip_source_open(buffer.get()) != 0) {
    throw base::IoError("cannot read a new bundle back");
  }
  base::Bytes bytes(status.size);
  zip_source_read(buffer.get(), bytes.data(), bytes.size());
  zip_source_close(buffer.get());
  return bytes;
}

std::unique_ptr<AssetSource> ReadBundle(base::Bytes bytes) {
  // The source points into `bytes` without copying or freeing them, so they move into the
  // `ZipSource` along with the archive.
  const Buffer buffer(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), &zip_source_free);
  return ZipSource::Open(OpenArchive(buffer, ZIP_RDONLY), std::move(bytes));
}

std::unique_ptr<AssetSource> ReadBundleFile(const std::filesystem::path& path) {
  return ZipSource::Open(Archive(zip_open(path.c_str(), ZIP_RDONLY, nullptr), &zip_discard), {});
}

}  // namespace tessaly::engine
