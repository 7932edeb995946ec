/*
 * Sets up a feature's own text files for the language the controller is on; later switches arrive
 * through `SetLanguageCode`.
 */
#include "presentation/localization/providers/additional_text_file_provider.h"

namespace tessaly::presentation {

AdditionalLocalizationTextFileProvider::AdditionalLocalizationTextFileProvider(
    std::string providerType, std::string name, const ILocalizationFiles& localizationFiles, int priority,
    Origin origin)
    : LocalizationTextFileProviderBase(localizationFiles),
      _priority(priority),
      _origin(origin),
      _providerType(std::move(providerType)),
      _name(std::move(name)) {}

void AdditionalLocalizationTextFileProvider::Initialize(std::string_view actualCode) {
  if (std::exchange(_isInitialized, true)) return;
  // The default is settled before the code is parsed, so it is there to fall back on.
  ConfigureDefaultCode();
  ParseLanguageCodes({std::string(actualCode)});
}

}  // namespace tessaly::presentation
