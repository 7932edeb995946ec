#include "fuzz/support/content.h"

#include <limits>

#include "base/files.h"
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
  for (base::Bytes& bundle : ServedBundles(std::numeric_limits<std::size_t>::max())) {
    AddAssets(seeds, std::move(bundle), kind, {}, kLargestSeed);
  }
  return seeds;
}

}  // namespace tessaly::fuzz
