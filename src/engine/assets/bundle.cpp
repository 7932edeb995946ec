/*
 * Turns bundle bytes into an asset store and passes requests on to it. The store pointer doubles
 * as the open flag: once `Unload` has reset it, queries answer empty, false or null. The
 * asynchronous calls post the synchronous ones to the main thread, so both share one path.
 */
#include "engine/assets/bundle.h"

#include "base/files.h"
#include "engine/assets/asset_store.h"
#include "engine/assets/bundle_format.h"
#include "engine/scene/main_thread.h"

namespace tessaly::engine {

std::shared_ptr<Bundle> Bundle::OpenFile(const std::filesystem::path& path) {
  std::optional<base::Bytes> bytes = base::TryReadFile(path);
  return bytes ? OpenBytes(std::move(*bytes)) : nullptr;
}

std::shared_ptr<Bundle> Bundle::OpenBytes(base::Bytes bytes) {
  std::unique_ptr<AssetSource> source = ReadBundle(std::move(bytes));
  return source ? std::make_shared<Bundle>(std::make_shared<AssetStore>(std::move(source))) : nullptr;
}

// Opening reads only the list of entries, which is too little work to be worth a thread.

void Bundle::OpenFileAsync(std::filesystem::path path, Opened onOpened) {
  MainThread::Post([path = std::move(path), onOpened = std::move(onOpened)] { onOpened(OpenFile(path)); });
}

void Bundle::OpenBytesAsync(base::Bytes bytes, Opened onOpened) {
  // Mutable, so that the call can move the bytes out of the lambda and not copy them.
  MainThread::Post(
      [bytes = std::move(bytes), onOpened = std::move(onOpened)]() mutable { onOpened(OpenBytes(std::move(bytes))); });
}

Bundle::Bundle(std::shared_ptr<AssetStore> store) : _store(std::move(store)) {}

void Bundle::DecodePicturesWhenDrawn() {
  if (_store) _store->SetPictures(AssetStore::Pictures::DecodeWhenDrawn);
}

std::vector<std::string> Bundle::AssetNames() const {
  return _store ? _store->Names() : std::vector<std::string>();
}

bool Bundle::Contains(std::string_view name) const {
  return _store && _store->Contains(name);
}

bool Bundle::Made(const Asset& asset) const {
  return _store && _store->Made(asset);
}

void Bundle::Unload(Taken taken) {
  // Before the reset, since lazy references may share the store and would otherwise go on finding
  // its assets.
  if (_store && taken == Taken::Destroy) _store->DestroyAll();
  _store.reset();
}

base::Object* Bundle::Load(std::string_view name, const base::RefTarget& target) {
  return _store ? _store->Find(name, target) : nullptr;
}

void Bundle::Defer(std::function<void(Bundle&)> step) {
  // The pin keeps the bundle alive until the step runs. If it was unloaded meanwhile, the step
  // still runs and its loads give null.
  MainThread::Post([self = base::Pin(this), step = std::move(step)] { step(*self); });
}

}  // namespace tessaly::engine
