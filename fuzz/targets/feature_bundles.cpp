// The bundles that the timed features download: the tournaments' default resources, the live-ops banners, resources
// and texts, and the events' packages, with every asset in them. Their pictures are swapped for the smallest shipped
// one, so that the fuzzer spends its time on the templates and records rather than on pixels.

#include "base/strings.h"
#include "engine/assets/bundle.h"
#include "engine/assets/bundle_format.h"
#include "engine/device/system_defaults.h"
#include "engine/scene/type_registry.h"
#include "fuzz/support/content.h"
#include "fuzz/support/running.h"
#include "fuzz/support/showing.h"
#include "shell/register_all_components.h"

namespace tessaly::fuzz {
namespace {

/// The services, with the records and components of every feature known.
struct FeatureServices : Services {
  FeatureServices() { shell::RegisterAllComponents(engine::TypeRegistry::Instance()); }
};

constexpr std::string_view kFeatureFolders[] = {"server/assets/tournaments", "server/liveops/", "server/events/"};

bool IsFeatureBundle(const base::Path& path) {
  const std::string relative = path.lexically_relative(engine::DefaultContentFolder()).generic_string();
  return path.extension() == ".bundle" &&
         std::ranges::any_of(kFeatureFolders, [&](std::string_view folder) { return relative.starts_with(folder); });
}

/// How many templates and records a bundle gives.
int CountShown(engine::Bundle& bundle) {
  int shown = 0;
  for (const base::Ref<engine::Asset>& asset : bundle.LoadAll<engine::Asset>()) shown += asset ? 1 : 0;
  bundle.Unload(engine::Taken::Destroy);
  return shown;
}

}  // namespace

Seeds MakeSeeds() {
  Running<FeatureServices>();
  const std::string picture = SmallestPicture();
  Seeds seeds;
  for (const base::Path& path : base::ListFiles(engine::DefaultContentFolder() / "server", base::Depth::Recursive)) {
    if (!IsFeatureBundle(path)) continue;
    base::Bytes bundle = WithPicture(base::ReadFile(path), picture);
    // Each seed gets past the reader's first check: it opens, and its assets load.
    const auto opened = engine::Bundle::OpenBytes(bundle);
    Check(opened && CountShown(*opened) > 0, "the feature bundle " + path.filename().string() + " loads");
    seeds.push_back(std::move(bundle));
  }
  Check(seeds.size() >= 6, "every feature's bundles are there to start from");
  return seeds;
}

void Fuzz(base::ByteView input) {
  Running<FeatureServices>();
  if (const auto bundle = engine::Bundle::OpenBytes({input.begin(), input.end()})) ShowBundle(*bundle);
}

}  // namespace tessaly::fuzz
