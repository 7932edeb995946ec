#pragma once

#include <unordered_map>
#include <vector>

#include "storage/zvr/zvr_package_parser_base.h"

// The variants of `ZvrPackageParserBase`. `CategoryCount` gives -1 for a category that the package lacks.

namespace tessaly::storage {

/// Keeps the resource headers in file order, and searches them one by one.
class SimpleZvrPackageParser : public ZvrPackageParserBase {
 protected:
  const ZVRResourceHeader* GetResourceHeader(std::uint32_t hash) const override;
  void HandleResources(PackageStream& stream, std::uint32_t count) override;
  const std::vector<ZVRResourceHeader>& ResourceHeaders() const { return _zvrResourceHeaders; }

 private:
  std::vector<ZVRResourceHeader> _zvrResourceHeaders;
};

/// Keeps the resource headers by hash.
class QuickZvrPackageParser : public ZvrPackageParserBase {
 protected:
  const ZVRResourceHeader* GetResourceHeader(std::uint32_t hash) const override;
  void HandleResources(PackageStream& stream, std::uint32_t count) override;

 private:
  std::unordered_map<std::uint32_t, ZVRResourceHeader> _zvrResourceHeaders;
};

class CategorizedSimpleZvrPackageParser : public SimpleZvrPackageParser {
 public:
  int CategoryCount(ZvrKey key) const;

 protected:
  void HandleCategories(PackageStream& stream, std::uint32_t count) override;

 private:
  std::vector<ZVRCategoryHeader> _zvrCategoryHeaders;
};

class CategorizedQuickZvrPackageParser : public QuickZvrPackageParser {
 public:
  int CategoryCount(ZvrKey key) const;

 protected:
  void HandleCategories(PackageStream& stream, std::uint32_t count) override;

 private:
  std::unordered_map<std::uint32_t, ZVRCategoryHeader> _zvrCategoryHeaders;
};

/// Only counts the files of categories: it skips the resource table, and so finds no resource.
class CategoriesOnlyZvrPackageParser : public CategorizedQuickZvrPackageParser {
 protected:
  void HandleResources(PackageStream& stream, std::uint32_t count) override;
};

}  // namespace tessaly::storage
