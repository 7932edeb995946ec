#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "engine/assets/asset_target.h"

namespace tessaly::engine {

class Asset;
class AssetStore;

/// What becomes of the assets taken from a bundle when it is unloaded.
enum class Taken { Keep, Destroy };

/// An open file of assets, usually a downloaded one. Each asset is made when it is first asked for, and is the same
/// instance from then on. References that the bundle cannot answer itself lead to the built-in resources. Dropping a
/// bundle keeps what was taken. The file format is in bundle_format.h.
class Bundle : public base::Object {
 public:
  using Opened = std::function<void(std::shared_ptr<Bundle>)>;

  /// Null for anything that is not a whole bundle. The file is not needed afterwards.
  static std::shared_ptr<Bundle> OpenFile(const std::filesystem::path& path);
  static std::shared_ptr<Bundle> OpenBytes(base::Bytes bytes);
  /// These answer at the start of the next frame.
  static void OpenFileAsync(std::filesystem::path path, Opened onOpened);
  static void OpenBytesAsync(base::Bytes bytes, Opened onOpened);

  explicit Bundle(std::shared_ptr<AssetStore> store);

  /// From now on pictures are read only to their size, and decoded when first drawn or asked for their pixels, as
  /// `Texture::DecodeWhenDrawn` does, so that those that nothing shows hold no pixels. A damaged one is found only
  /// then. `Texture::StartDecoding` has a worker decode one ahead.
  void DecodePicturesWhenDrawn();

  /// In alphabetical order.
  std::vector<std::string> AssetNames() const;
  bool Contains(std::string_view name) const;
  /// Whether this bundle made that very asset, while it is open.
  bool Made(const Asset& asset) const;

  /// Empty when the asset is missing, broken, of an unregistered type or no `T`, and after `Unload`.
  template <class T>
  base::Ref<T> Load(std::string_view name) {
    return dynamic_cast<T*>(Load(name, TargetOf<T>()));
  }

  /// Answers at the start of the next frame.
  template <class T>
  void LoadAsync(std::string name, std::function<void(base::Ref<T>)> onLoaded) {
    Defer([name = std::move(name), onLoaded = std::move(onLoaded)](Bundle& bundle) { onLoaded(bundle.Load<T>(name)); });
  }

  template <class T>
  base::Ref<T> LoadFirst() {
    for (const std::string& name : AssetNames()) {
      if (base::Ref<T> asset = Load<T>(name)) return asset;
    }
    return nullptr;
  }

  template <class T>
  std::vector<base::Ref<T>> LoadAll() {
    std::vector<base::Ref<T>> assets;
    for (const std::string& name : AssetNames()) {
      if (base::Ref<T> asset = Load<T>(name)) assets.push_back(asset);
    }
    return assets;
  }

  /// Closes the bundle. Assets that are kept go on working, and so do their lazy references.
  void Unload(Taken taken);
  bool IsOpen() const { return _store != nullptr; }

 private:
  base::Object* Load(std::string_view name, const base::RefTarget& target);
  void Defer(std::function<void(Bundle&)> step);

  std::shared_ptr<AssetStore> _store;
};

}  // namespace tessaly::engine
