#pragma once

#include "engine/assets/asset_source.h"
#include "fuzz/support/target.h"

// Seeds come from what the content builder made, so they follow the formats as those change.
namespace tessaly::fuzz {

/// Larger inputs slow the fuzzer down more than they teach it.
inline constexpr std::size_t kLargestSeed = 16 << 10;

/// The contents of the shipped assets of one kind whose names begin with `prefix`.
Seeds ShippedAssets(engine::AssetKind kind, std::string_view prefix = {}, std::size_t largest = kLargestSeed);

/// The bundles that the backend serves.
Seeds ServedBundles(std::size_t largest = kLargestSeed);

/// The contents of their assets of one kind.
Seeds ServedAssets(engine::AssetKind kind);

/// The bundle with each of its pictures replaced by `picture`.
base::Bytes WithPicture(base::ByteView bundle, const std::string& picture);

/// The smallest picture shipped, for bundles whose pixels would take the fuzzer's time.
std::string SmallestPicture();

}  // namespace tessaly::fuzz
