/*
 * Supplies two callbacks: one collects the text keys a bundle offers, the other tells whether the
 * game itself has a text for a key. Within one asset a key must occur in every file, while the
 * keys of separate assets are added together.
 */
#include "presentation/localization/files/bundle_text_keys.h"

#include <algorithm>
#include <iterator>

#include "engine/assets/asset_store.h"
#include "presentation/labels/localized_text_component.h"
#include "presentation/localization/files/localization_data.h"
#include "presentation/localization/files/localization_file.h"
#include "presentation/localization/localization_controller.h"

namespace tessaly::presentation {
namespace {

/// The keys that every file of `files` has; none when one does not read.
net::TextKeys KeysOfEveryLanguage(const ILocalizationFiles& files) {
  // Unset means that no file has been read yet, which differs from an empty set: once nothing is
  // common, it must stay so.
  std::optional<net::TextKeys> common;
  for (const auto& file : files.Files()) {
    const std::shared_ptr<LocalizationData> data = file ? file->CreateData() : nullptr;
    if (!data) return {};
    net::TextKeys keys;
    for (const auto& [key, text] : data->LocalizationDictionary) keys.insert(key);
    if (!common) {
      common = std::move(keys);
      continue;
    }
    net::TextKeys both;
    // Needs both sets in sorted order; {a, b} and {b, c} leave {b}.
    std::ranges::set_intersection(*common, keys, std::inserter(both, both.end()));
    common = std::move(both);
  }
  return common.value_or(net::TextKeys());
}

}  // namespace

net::BundleTexts BundleTextKeys() {
  return {
      .domain = std::string(kTextKeys),
      .keysOf =
          [](engine::AssetStore& bundle) {
            net::TextKeys keys;
            for (const std::string& name : bundle.Names()) {
              // Null for assets that are not lists of texts, which are passed over.
              if (const auto* files = dynamic_cast<const ILocalizationFiles*>(&bundle.Get(name))) {
                keys.merge(KeysOfEveryLanguage(*files));
              }
            }
            return keys;
          },
      .ownHas =
          [](std::string_view key) {
            const auto controller = LocalizationControllerBase::Instance();
            // Additional providers are left out, so their texts do not count as the game's own. An
            // empty text counts as missing, as does a missing controller.
            return controller && !controller->GetValueByKey(key, /*useAdditionalAsFallback=*/false).empty();
          },
  };
}

}  // namespace tessaly::presentation
