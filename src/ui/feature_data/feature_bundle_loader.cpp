#include "ui/feature_data/feature_bundle_loader.h"

namespace tessaly::ui {

void FeatureBundleLoader::Cancel() {
  ++_load;
  _isLoading = false;
  // Whatever the dropped load took from its bundle is nobody's.
  if (const auto opening = std::exchange(_opening, nullptr)) opening->Unload(engine::Taken::Destroy);
}

void FeatureBundleLoader::Unload(engine::Taken taken) {
  Cancel();
  if (const auto bundle = std::exchange(_bundle, nullptr)) bundle->Unload(taken);
}

void FeatureBundleLoader::Start(base::Bytes bytes, std::function<void(unsigned load)> takeAsset,
                                base::Action onFailed) {
  // The data installed from the last bundle may still be shown, so it is kept.
  Unload(engine::Taken::Keep);
  _isLoading = true;
  engine::Bundle::OpenBytesAsync(
      std::move(bytes),
      base::Guard(this, [this, load = _load, takeAsset = std::move(takeAsset), onFailed = std::move(onFailed)](
                            std::shared_ptr<engine::Bundle> bundle) { Opened(load, bundle, takeAsset, onFailed); }));
}

void FeatureBundleLoader::Opened(unsigned load, const std::shared_ptr<engine::Bundle>& bundle,
                                 const std::function<void(unsigned load)>& takeAsset, const base::Action& onFailed) {
  if (load != _load) {
    if (bundle) bundle->Unload(engine::Taken::Destroy);
    return;
  }
  if (!bundle) {
    _isLoading = false;
    return base::Invoke(onFailed);
  }
  // A feature's pictures show on its own screens, and most of them only on some: each is decoded when first drawn
  // rather than held as pixels from the moment the bundle opens.
  bundle->DecodePicturesWhenDrawn();
  _opening = bundle;
  takeAsset(load);
}

bool FeatureBundleLoader::Finish(unsigned load, bool found) {
  if (load != _load) return false;
  _isLoading = false;
  auto opened = std::exchange(_opening, nullptr);
  if (found) {
    _bundle = std::move(opened);
  } else if (opened) {
    opened->Unload(engine::Taken::Destroy);
  }
  return true;
}

}  // namespace tessaly::ui
