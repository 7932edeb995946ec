#include "content/validation.h"

#include <filesystem>

#include "content/project/project.h"
#include "engine/assets/asset_store.h"
#include "engine/drawing/picture.h"
#include "engine/scene/application.h"
#include "liveops/ui/localization/live_ops_localization.h"
#include "presentation/labels/localized_text_component.h"

namespace tessaly::content {
namespace {

/// Serves a bundle before it is written, so that its values still know their files and lines.
class UnwrittenBundle final : public engine::AssetSource {
 public:
  struct LazyReference {
    base::Value name;
    base::RefTarget target;
  };

  UnwrittenBundle(Project& project, std::string path, const BuiltBundle& bundle)
      : _project(project), _path(std::move(path)), _bundle(bundle) {
    for (const auto& [name, asset] : bundle.assets) _index.emplace(name, asset.kind);
  }

  const Index& Assets() const override { return _index; }
  base::Value ReadDescription(const std::string& name) override { return _bundle.assets.at(name).description; }

  std::string ReadContents(const std::string& name) override {
    const BuiltAsset& asset = _bundle.assets.at(name);
    if (asset.kind != engine::AssetKind::Texture) return asset.contents;
    // Decoding the pages would take longer than everything else, and they are of this program's own making.
    return std::string(base::AsText(engine::Picture::Filled(1, 1, {}).EncodePng()));
  }

  void OnKey(std::string_view domain, const base::Value& key) override {
    if (!key.IsText() || key.AsText().empty()) return;
    for (const BuiltBundle* bundle : {&_bundle, &std::as_const(_project.Bundles()[kBuiltIn])}) {
      const auto keys = bundle->keys.find(domain);
      if (keys != bundle->keys.end() && keys->second.contains(key.AsText())) return;
    }
    if (domain == liveops::kLiveOpsTextKeys && IsEventText(key.AsText())) return;
    // Recorded rather than thrown, so that one run lists every unknown key of a screen.
    _project.Try(key.Origin(), [&] { key.Fail("unknown " + std::string(domain) + " key '" + key.AsText() + "'"); });
  }

  /// Whether the texts of an event pack served beside this one have the key: a live-ops event's templates name texts
  /// that its texts' pack gives.
  bool IsEventText(const std::string& key) const {
    const std::filesystem::path folder = std::filesystem::path(_path).parent_path();
    for (const auto& [path, bundle] : _project.Bundles()) {
      if (std::filesystem::path(path).parent_path() != folder) continue;
      const auto keys = bundle.keys.find(presentation::kTextKeys);
      if (keys != bundle.keys.end() && keys->second.contains(key)) return true;
    }
    return false;
  }

  void OnLazyReference(const base::Value& name, const base::RefTarget& target) override {
    _lazyReferences.push_back({name, target});
  }

  /// Following a reference may load an asset that has more of them.
  void FollowLazyReferences(engine::AssetStore& store) {
    while (!_lazyReferences.empty()) {
      for (const LazyReference& reference : std::exchange(_lazyReferences, {})) {
        _project.Try(reference.name.Origin(), [&] { store.Require(reference.name, reference.target); });
      }
    }
  }

 private:
  Project& _project;
  std::string _path;
  const BuiltBundle& _bundle;
  Index _index;
  std::vector<LazyReference> _lazyReferences;
};

void FollowLazyReferences(engine::AssetStore& store) {
  static_cast<UnwrittenBundle&>(store.Source()).FollowLazyReferences(store);
}

void LoadEverything(Project& project, const BuiltBundle& bundle, engine::AssetStore& store) {
  for (const std::string& name : store.Names()) project.Try(bundle.assets.at(name).origin, [&] { store.Get(name); });
  FollowLazyReferences(store);
}

std::shared_ptr<engine::AssetStore> StoreOf(Project& project, const std::string& path, const BuiltBundle& bundle) {
  return std::make_shared<engine::AssetStore>(std::make_unique<UnwrittenBundle>(project, path, bundle));
}

}  // namespace

void Validate(Project& project) {
  const auto builtIn = StoreOf(project, kBuiltIn, project.Bundles()[kBuiltIn]);
  engine::System<engine::MountedStores>().Add(builtIn);
  for (const auto& [path, bundle] : project.Bundles()) {
    LoadEverything(project, bundle, path == kBuiltIn ? *builtIn : *StoreOf(project, path, bundle));
  }
  FollowLazyReferences(*builtIn);
}

}  // namespace tessaly::content
