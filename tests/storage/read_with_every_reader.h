/*
 * Reads one resource of a package through seven readers and returns their answers in a fixed
 * order, so that a test can compare them. An empty optional stands for a reader that did not
 * deliver.
 */
#pragma once

#include "storage/zvr/optimized_single_resource_zvr_package_parser.h"
#include "storage/zvr/single_resource_zvr_package_parser.h"
#include "storage/zvr/zvr_package_parser.h"

namespace tessaly::storage {

/// What each reader that delivers resources makes of one of them.
inline std::vector<std::optional<base::Bytes>> ReadWithEveryReader(const base::Bytes& package, ZvrKey key) {
  std::vector<std::optional<base::Bytes>> results;
  // Each parser is a temporary that lives until its call ends, so no state passes from one reader
  // to the next.
  const auto readWith = [&](ZvrPackageParserBase&& parser) {
    results.push_back(parser.Initialize(package) ? parser.ResourceBytes(key) : std::nullopt);
  };
  readWith(ZVRPackageParser());
  readWith(SimpleZvrPackageParser());
  readWith(QuickZvrPackageParser());
  readWith(CategorizedSimpleZvrPackageParser());
  readWith(CategorizedQuickZvrPackageParser());

  SingleResourceZvrPackageParser single;
  single.Initialize(package, key);
  results.push_back(single.TryGetResourceBytes());

  base::Bytes bytes;
  ZvrFailMessage message;
  const bool isFound = OptimizedSingleResourceZvrPackageParser::TryGetBytes(package, key, bytes, message);
  // The bytes count only when the call returns true.
  results.push_back(isFound ? std::optional(bytes) : std::nullopt);
  return results;
}

}  // namespace tessaly::storage
