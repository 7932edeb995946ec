/*
 * Holds the header tables of the package variants, in vectors or in hash maps, and answers lookups
 * by hash. The base class calls HandleCategories and HandleResources while it opens a package, and
 * GetResourceHeader for each later lookup. Both kinds of container give the first header in file
 * order when a hash repeats. Returned pointers lead into the container, so they must not be kept
 * across another opening.
 */
#include "storage/zvr/zvr_package_parsers.h"

#include <algorithm>

#include "storage/zvr/zvr_reading.h"

namespace tessaly::storage {
namespace {

template <class Header>
const Header* FindFirst(const std::vector<Header>& headers, std::uint32_t hash) {
  const auto found = std::ranges::find(headers, hash, &ZVRHeaderBase::hash_name);
  return found != headers.end() ? &*found : nullptr;
}

template <class Header>
const Header* FindFirst(const std::unordered_map<std::uint32_t, Header>& headers, std::uint32_t hash) {
  const auto found = headers.find(hash);
  return found != headers.end() ? &found->second : nullptr;
}

/// Keeps the first of several headers with one hash.
template <class Header>
std::unordered_map<std::uint32_t, Header> ByHash(const std::vector<Header>& headers) {
  // The argument is a number of buckets, not of entries; it spares rehashing while the map fills.
  std::unordered_map<std::uint32_t, Header> byHash(headers.size());
  // try_emplace leaves an existing entry alone: of two headers with hash 7 and offsets 0 and 50,
  // offset 0 stays, as in the linear search.
  for (const Header& header : headers) byHash.try_emplace(header.hash_name, header);
  return byHash;
}

// Counts are read as unsigned 16-bit numbers, so -1 cannot be mistaken for one; an empty category
// gives 0.
int CountOf(const ZVRCategoryHeader* header) {
  return header ? header->count : -1;
}

}  // namespace

const ZVRResourceHeader* SimpleZvrPackageParser::GetResourceHeader(std::uint32_t hash) const {
  return FindFirst(_zvrResourceHeaders, hash);
}

void SimpleZvrPackageParser::HandleResources(PackageStream& stream, std::uint32_t count) {
  _zvrResourceHeaders = zvr_reading::ReadResources(stream, count);
}

const ZVRResourceHeader* QuickZvrPackageParser::GetResourceHeader(std::uint32_t hash) const {
  return FindFirst(_zvrResourceHeaders, hash);
}

void QuickZvrPackageParser::HandleResources(PackageStream& stream, std::uint32_t count) {
  _zvrResourceHeaders = ByHash(zvr_reading::ReadResources(stream, count));
}

int CategorizedSimpleZvrPackageParser::CategoryCount(ZvrKey key) const {
  return CountOf(FindFirst(_zvrCategoryHeaders, key.hash));
}

void CategorizedSimpleZvrPackageParser::HandleCategories(PackageStream& stream, std::uint32_t count) {
  _zvrCategoryHeaders = zvr_reading::ReadCategories(stream, count);
}

int CategorizedQuickZvrPackageParser::CategoryCount(ZvrKey key) const {
  return CountOf(FindFirst(_zvrCategoryHeaders, key.hash));
}

void CategorizedQuickZvrPackageParser::HandleCategories(PackageStream& stream, std::uint32_t count) {
  _zvrCategoryHeaders = ByHash(zvr_reading::ReadCategories(stream, count));
}

// The map stays empty, but the stream must still move past the table, because the base class takes
// its position as the start of the data.
void CategoriesOnlyZvrPackageParser::HandleResources(PackageStream& stream, std::uint32_t count) {
  stream.Seek(stream.Position() + zvr_reading::TableSize<ZVRResourceHeader>(count));
}

}  // namespace tessaly::storage
