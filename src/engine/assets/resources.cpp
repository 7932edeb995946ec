/*
 * Answers for built-in assets from the mounted stores, which are kept latest first. `Mount` opens
 * a bundle file, adds its store and lets scenes be found by name; lookups pick one store and leave
 * the making of the asset to it.
 */
#include "engine/assets/resources.h"

#include <set>

#include "engine/assets/asset_store.h"
#include "engine/assets/bundle_format.h"
#include "engine/device/device.h"
#include "engine/scene/application.h"
#include "engine/scene/scenes.h"

namespace tessaly::engine::Resources {
namespace {

base::Ref<Template> FindScene(const std::string& name) {
  // The leading slash demands a whole last part: "main" finds "game/scenes/main" but not
  // "game/scenes/domain".
  const std::string ending = "/scenes/" + name;
  for (const auto& store : System<MountedStores>().All()) {
    for (const auto& [fullName, kind] : store->Source().Assets()) {
      if (kind == AssetKind::Template && (fullName == name || fullName.ends_with(ending))) {
        return Load<Template>(fullName);
      }
    }
  }
  return nullptr;
}

}  // namespace

void Mount(const std::filesystem::path& bundleFile) {
  const std::filesystem::path path = bundleFile.is_absolute() ? bundleFile : Device::ContentFolder() / bundleFile;
  // A failure throws before anything is added, so earlier mounts stay as they were.
  std::unique_ptr<AssetSource> source = ReadBundleFile(path);
  if (!source) throw base::IoError(path.string() + " is missing or damaged");
  // The build made these pictures, and the archive's checksums vouch for them.
  System<MountedStores>().Add(
      std::make_shared<AssetStore>(std::move(source), AssetStore::Pictures::DecodeInBackground));
  // `FindScene` goes through the stores at each call, so it sees later mounts too.
  System<Scenes>().SetSource(&FindScene);
}

bool Contains(std::string_view name) {
  return System<MountedStores>().With(name) != nullptr;
}

std::vector<std::string> Names(std::string_view prefix) {
  // The set sorts the names and merges those that several bundles share.
  std::set<std::string> names;
  for (const auto& store : System<MountedStores>().All()) {
    for (std::string& name : store->Names()) {
      if (name.starts_with(prefix)) names.insert(std::move(name));
    }
  }
  return {names.begin(), names.end()};
}

base::Object* Load(std::string_view name, const base::RefTarget& target) {
  // Only this store is asked: if its asset is broken, an older bundle's asset of that name does
  // not step in.
  AssetStore* store = System<MountedStores>().With(name);
  return store ? store->Find(name, target) : nullptr;
}

base::Object& Require(std::string_view name, const base::RefTarget& target) {
  AssetStore* store = System<MountedStores>().With(name);
  if (!store) throw base::Error("there is no built-in resource named '" + std::string(name) + "'");
  return store->Require(name, target);
}

}  // namespace tessaly::engine::Resources
