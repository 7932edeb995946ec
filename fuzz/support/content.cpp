/*
 * Collects fuzzing seeds from the content folder and rebuilds bundles with other pictures. Shipped
 * and served bundles are read from disk, and their assets are filtered by kind, name and size. An
 * empty result from either folder ends the run, so a missing content build can't pass for a fuzzer
 * without seeds.
 */
#include "fuzz/support/content.h"

#include <limits>

#include "base/files.h"
#include "base/strings.h"
#include "engine/assets/bundle_format.h"
#include "engine/assets/resources.h"
#include "engine/device/system_defaults.h"

namespace tessaly::fuzz {
namespace {

void AddAssets(Seeds& seeds, base::Bytes bundle, engine::AssetKind kind, std::string_view prefix, std::size_t largest) {
  const auto source = engine::ReadBundle(std::move(bundle));
  for (const auto& [name, itsKind] : source->Assets()) {
    if (itsKind != kind || !name.starts_with(prefix)) continue;
    const std::string contents = source->ReadContents(name);
    // The limit is for the unpacked contents of one asset, not for the bundle around it.
    if (contents.size() <= largest) seeds.push_back(base::ToBytes(contents));
  }
}

}  // namespace

Seeds ShippedAssets(engine::AssetKind kind, std::string_view prefix, std::size_t largest) {
  Seeds seeds;
  for (const std::string_view bundle : {engine::Resources::kBuiltInBundle, engine::Resources::kShowcaseBundle}) {
    AddAssets(seeds, base::ReadFile(engine::DefaultContentFolder() / bundle), kind, prefix, largest);
  }
  Check(!seeds.empty(), "there are shipped assets to start from");
  return seeds;
}

Seeds ServedBundles(std::size_t largest) {
  Seeds seeds;
  for (const base::Path& path : base::ListFiles(engine::DefaultContentFolder() / "server", base::Depth::Recursive)) {
    if (path.extension() != ".bundle") continue;
    if (base::Bytes bundle = base::ReadFile(path); bundle.size() <= largest) seeds.push_back(std::move(bundle));
  }
  Check(!seeds.empty(), "there are served bundles to start from");
  return seeds;
}

Seeds ServedAssets(engine::AssetKind kind) {
  Seeds seeds;
  // Bundles of every size are opened here, because a large one may still hold assets within
  // `kLargestSeed`.
  for (base::Bytes& bundle : ServedBundles(std::numeric_limits<std::size_t>::max())) {
    AddAssets(seeds, std::move(bundle), kind, {}, kLargestSeed);
  }
  return seeds;
}

base::Bytes WithPicture(base::ByteView bundle, const std::string& picture) {
  const auto source = engine::ReadBundle({bundle.begin(), bundle.end()});
  Check(source != nullptr, "a built bundle opens");
  std::vector<std::string> names;
  std::vector<std::string> contents;
  std::vector<engine::BundleEntry> entries;
  for (const auto& [name, kind] : source->Assets()) {
    names.push_back(name);
    contents.push_back(kind == engine::AssetKind::Texture ? picture : source->ReadContents(name));
  }
  // A second loop, once both vectors have stopped growing, so no string that an entry may refer to
  // is moved.
  for (std::size_t i = 0; i < names.size(); ++i) {
    entries.push_back({names[i], source->Assets().find(names[i])->second, contents[i]});
  }
  return engine::WriteBundle(entries);
}

std::string SmallestPicture() {
  Seeds pictures = ShippedAssets(engine::AssetKind::Texture, "", std::numeric_limits<std::size_t>::max());
  // `min` needs at least one picture, which the check in `ShippedAssets` ensures.
  return std::string(base::AsText(std::ranges::min(pictures, {}, &base::Bytes::size)));
}

}  // namespace tessaly::fuzz
