#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset_source.h"
#include "engine/scene/asset.h"

namespace tessaly::engine {

/// Makes the assets of one source on demand, and remembers them. Bundles and lazy references share it.
class AssetStore : public std::enable_shared_from_this<AssetStore> {
 public:
  /// Decoding pictures is most of the work of loading. Only at once can a damaged one be refused. Pictures decoded when
  /// drawn hold only their file until then, so those that nothing shows cost no pixels.
  enum class Pictures { DecodeAtOnce, DecodeInBackground, DecodeWhenDrawn };

  explicit AssetStore(std::unique_ptr<AssetSource> source, Pictures pictures = Pictures::DecodeAtOnce)
      : _source(std::move(source)), _pictures(pictures) {}

  /// For the pictures made from now on.
  void SetPictures(Pictures pictures) { _pictures = pictures; }

  AssetSource& Source() const { return *_source; }
  bool Contains(std::string_view name) const { return !_isDestroyed && _source->Assets().contains(name); }
  /// Without the hidden ones.
  std::vector<std::string> Names() const;

  /// Throws a `base::Error` when the asset is missing or broken, or something that it refers to is.
  Asset& Get(std::string_view name);
  /// The asset as `target`. Throws as `Get` does, and when it is of another class.
  base::Object& Require(const base::Value& name, const base::RefTarget& target);
  /// The asset as `target`, or null. That it is broken is logged as a warning.
  base::Object* Find(std::string_view name, const base::RefTarget& target);

  /// Destroys every asset made so far, and makes no more.
  void DestroyAll();
  /// Whether this store made that very asset: another store's asset of the same name is not its own.
  bool Made(const Asset& asset) const;

 private:
  class Context;

  base::Ref<Asset> Create(const std::string& name, AssetKind kind, const base::Value& description);
  void Wire(Asset& asset, const base::Value& description);

  std::unique_ptr<AssetSource> _source;
  Pictures _pictures;
  std::map<std::string, base::Ref<Asset>, std::less<>> _assets;
  /// How many assets are being wired, each for the one before it.
  int _chainLength = 0;
  bool _isDestroyed = false;
};

/// The stores behind `Resources`. Reached as `System<MountedStores>()`.
class MountedStores {
 public:
  void Add(std::shared_ptr<AssetStore> store) { _stores.insert(_stores.begin(), std::move(store)); }
  /// The latest that has the asset, or null.
  AssetStore* With(std::string_view name) const;
  const std::vector<std::shared_ptr<AssetStore>>& All() const { return _stores; }

 private:
  std::vector<std::shared_ptr<AssetStore>> _stores;
};

}  // namespace tessaly::engine
