#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>

namespace tessaly::engine {
class AssetStore;
}

namespace tessaly::net {

using TextKeys = std::set<std::string, std::less<>>;

/// How a bundle's check reads texts, whose format a later layer knows: that layer sets it once for the process
/// (`SetBundleTexts`). Until then no bundle holds a text key.
struct BundleTexts {
  /// The domain, among the keys that assets name, of the keys of texts.
  std::string domain;
  /// The keys that every language of the bundle's own texts has a text for.
  std::function<TextKeys(engine::AssetStore& bundle)> keysOf;
  /// Whether the game's own texts have one for the key.
  std::function<bool(std::string_view key)> ownHas;
};

void SetBundleTexts(BundleTexts texts);
const BundleTexts& CurrentBundleTexts();

}  // namespace tessaly::net
