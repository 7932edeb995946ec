#pragma once

#include "presentation/localization/providers/text_file_provider_base.h"

namespace tessaly::presentation {

/// A feature's own list of files. Initialise it with the controller's `GetActual()`, then add it to the controller.
class AdditionalLocalizationTextFileProvider final : public LocalizationTextFileProviderBase,
                                                     public IAdditionalLocalizationProvider {
 public:
  /// Where a provider's texts come from. A feature's package is outside the application, which is what a provider is
  /// unless its files are the application's own.
  enum class Origin { Outside, Application };

  AdditionalLocalizationTextFileProvider(std::string providerType, std::string name,
                                         const ILocalizationFiles& localizationFiles, int priority,
                                         Origin origin = Origin::Outside);

  /// Without a file for that code, it takes its default file.
  void Initialize(std::string_view actualCode);

  int ProviderPriority() const override { return _priority; }
  std::string ProviderName() const override { return _providerType; }
  std::string InternalName() const override { return _name; }

  bool HasAnyLanguageFile() const override { return !_localizationFiles.empty(); }
  void SetLanguageCode(std::string_view code) override { TryUpdateLanguageCode(code); }
  bool HasLanguageCode(std::string_view code) const override { return HasFileForCode(code); }
  bool TryGetValue(std::string_view key, std::string& value) const override { return TryGetValueByKey(key, value); }
  bool TextsComeFromOutside() const override { return _origin == Origin::Outside; }

 private:
  int _priority;
  Origin _origin;
  std::string _providerType;
  std::string _name;
};

}  // namespace tessaly::presentation
