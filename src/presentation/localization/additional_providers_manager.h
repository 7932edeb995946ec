#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "presentation/localization/providers/localization_providers.h"

namespace tessaly::presentation {

/// The additional providers of a controller, by type and by priority.
class AdditionalProvidersManager {
 public:
  using Provider = std::shared_ptr<IAdditionalLocalizationProvider>;

  /// False when its type or name is empty, or that pair is taken.
  bool AddProvider(const Provider& provider);
  bool TryRemoveProvider(std::string_view type);
  /// The type stays known, even with no provider left.
  bool TryRemoveProvider(std::string_view type, std::string_view name);
  bool HasProvider(std::string_view type) const { return _additionalProviders.contains(type); }
  bool HasProvider(std::string_view type, std::string_view name) const { return Find(type, name) != nullptr; }

  /// Asks all of them, the highest priority first.
  bool TryGetValueByKey(std::string_view key, std::string& value) const;
  /// The same when the provider that answers has its texts from outside; none when it has them from the application, or
  /// when none answers.
  std::optional<std::string> TryGetOutsideValueByKey(std::string_view key) const;
  /// Asks those of one type, in the order of their registration.
  bool TryGetValueByKey(std::string_view key, std::string_view type, std::string& value) const;
  void SetLanguageCode(std::string_view code);

 private:
  Provider Find(std::string_view type, std::string_view name) const;

  std::map<std::string, std::vector<Provider>, std::less<>> _additionalProviders;
  std::vector<Provider> _providers;
};

}  // namespace tessaly::presentation
