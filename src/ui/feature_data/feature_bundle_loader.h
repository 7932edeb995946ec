#pragma once

#include <functional>
#include <memory>
#include <string>

#include "base/bytes.h"
#include "base/guard.h"
#include "engine/assets/bundle.h"

namespace tessaly::ui {

/// Opens a feature's downloaded bundle and takes its main data asset by name and type. One load runs at a time: a new
/// one, `Cancel` and `Unload` each drop the running load, which then calls nothing back and closes what it opened.
/// A bundle whose load succeeded stays open until the next load or `Unload`, so that more assets can be taken from it.
///
///     _loader.Load<TournamentsBundleData>(bytes, "TournamentsBundleData",
///                                         Guard(this, &Resources::Install), Guard(this, &Resources::Report));
class FeatureBundleLoader final : public base::Object {
 public:
  template <class T>
  using Loaded = std::function<void(base::Ref<T>)>;

  ~FeatureBundleLoader() override { Unload(); }

  /// Calls `onFailed` for bytes that are no bundle, and for a missing asset or one of another type; either callback
  /// may be empty. Both answer in a later frame.
  template <class T>
  void Load(base::Bytes bytes, std::string assetName, Loaded<T> onLoaded, base::Action onFailed) {
    Start(
        std::move(bytes),
        [this, name = std::move(assetName), onLoaded = std::move(onLoaded), onFailed](unsigned load) {
          _opening->LoadAsync<T>(name, [self = base::Ref(this), load, onLoaded, onFailed](base::Ref<T> asset) {
            if (!self || !self->Finish(load, asset != nullptr)) return;
            if (asset) return base::Invoke(onLoaded, asset);
            base::Invoke(onFailed);
          });
        },
        onFailed);
  }

  bool IsLoading() const { return _isLoading; }
  /// Drops the running load; an open bundle stays.
  void Cancel();
  /// Drops the running load and closes the open bundle. What was taken from it stays usable with `Taken::Keep`.
  void Unload(engine::Taken taken = engine::Taken::Keep);

  /// The bundle of the last load that succeeded; null when there is none.
  const std::shared_ptr<engine::Bundle>& LoadedBundle() const { return _bundle; }

 private:
  void Start(base::Bytes bytes, std::function<void(unsigned load)> takeAsset, base::Action onFailed);
  void Opened(unsigned load, const std::shared_ptr<engine::Bundle>& bundle,
              const std::function<void(unsigned load)>& takeAsset, const base::Action& onFailed);
  /// False when the load was dropped. Otherwise the load ends, and its bundle stays open only when the asset was found.
  bool Finish(unsigned load, bool found);

  /// The bundle of the running load, once it is open.
  std::shared_ptr<engine::Bundle> _opening;
  std::shared_ptr<engine::Bundle> _bundle;
  /// Counts loads, so that the answers of a dropped one are known.
  unsigned _load = 0;
  bool _isLoading = false;
};

}  // namespace tessaly::ui
