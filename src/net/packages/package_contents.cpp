#include "net/packages/package_contents.h"

#include <deque>
#include <optional>
#include <set>

#include "engine/assets/asset_store.h"
#include "engine/assets/bundle_format.h"
#include "storage/zvr/zvr_package_parser.h"

namespace tessaly::net {
namespace {

/// More needs than any package's screens read: contents that name without end are no content.
constexpr std::size_t kMostNeeds = 1 << 16;

using Lookup = std::function<std::optional<std::string>(const std::string& name)>;

/// Every need is there and reads, and so is every need that one names, each name once.
bool HoldsAll(const PackageNeeds& needs, const Lookup& lookup) {
  std::deque<PackageNeed> waiting(needs.begin(), needs.end());
  std::set<std::string, std::less<>> seen;
  while (!waiting.empty()) {
    const PackageNeed need = std::move(waiting.front());
    waiting.pop_front();
    if (!seen.insert(need.name).second) continue;
    if (seen.size() > kMostNeeds) return false;
    const std::optional<std::string> contents = lookup(need.name);
    if (!contents) return false;
    if (need.reads && !need.reads(*contents)) return false;
    if (!need.names) continue;
    for (PackageNeed& named : need.names(*contents)) waiting.push_back(std::move(named));
  }
  return true;
}

bool ZvrHolds(const std::filesystem::path& path, const PackageNeeds& needs) {
  if (needs.empty()) return true;
  storage::ZVRPackageParser parser;
  if (!parser.Initialize(path)) return false;
  const bool holds = HoldsAll(needs, [&parser](const std::string& name) -> std::optional<std::string> {
    const std::optional<base::Bytes> bytes = parser.ResourceBytes(storage::ZvrKey(name));
    return bytes ? std::optional(std::string(base::AsText(*bytes))) : std::nullopt;
  });
  parser.Dispose();
  return holds;
}

bool BundleHolds(const std::filesystem::path& path, const PackageNeeds& needs) {
  std::unique_ptr<engine::AssetSource> source = engine::ReadBundleFile(path);
  if (!source) return false;
  // Pictures were read whole with their checksums; decoding them would tell nothing more of the names.
  const auto store =
      std::make_shared<engine::AssetStore>(std::move(source), engine::AssetStore::Pictures::DecodeWhenDrawn);
  bool holds = true;
  try {
    // Loading an asset resolves every name that it refers to, lazily or not, in the bundle or among the built-in
    // resources, as the screens will.
    for (const std::string& name : store->Names()) store->Get(name);
    holds = HoldsAll(needs, [&store](const std::string& name) -> std::optional<std::string> {
      if (!store->Contains(name)) return std::nullopt;
      return store->Source().ReadContents(name);
    });
  } catch (...) {
    holds = false;
  }
  store->DestroyAll();
  return holds;
}

}  // namespace

bool PackageHolds(const std::filesystem::path& path, PackageForm form, const PackageNeeds& needs) {
  if (!PackageOpens(path, form)) return false;
  try {
    return form == PackageForm::Bundle ? BundleHolds(path, needs) : ZvrHolds(path, needs);
  } catch (...) {
    return false;
  }
}

}  // namespace tessaly::net
