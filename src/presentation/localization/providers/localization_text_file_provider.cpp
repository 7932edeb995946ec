/*
 * Connects the device's language list to the shared file choice of the base class: the first
 * initialization settles the default file, then walks the detected languages until one loads.
 */
#include "presentation/localization/providers/localization_text_file_provider.h"

#include "presentation/localization/language_detector.h"

namespace tessaly::presentation {

LocalizationTextFileProvider::LocalizationTextFileProvider(std::shared_ptr<ILanguageDetector> languageDetector,
                                                           const ILocalizationFiles& localizationFiles,
                                                           base::Ref<CultureInfoConfig> cultureInfoConfig,
                                                           LocalizationSettingsChecker settingsChecker)
    : FileListProvider(localizationFiles, std::move(cultureInfoConfig)),
      _languageDetector(std::move(languageDetector)),
      _settingsChecker(std::move(settingsChecker)) {}

void LocalizationTextFileProvider::Initialize() {
  // The flag is set before the work, so a first attempt that loads nothing is not repeated.
  if (std::exchange(_isInitialized, true)) return;
  // Has to come first, since ParseLanguages falls back on the default languages stored here.
  ConfigureDefaultCode();
  ParseLanguages(_languageDetector->GetLanguages());
}

}  // namespace tessaly::presentation
