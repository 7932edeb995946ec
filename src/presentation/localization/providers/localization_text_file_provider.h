#pragma once

#include "presentation/localization/localization_settings_checker.h"
#include "presentation/localization/providers/file_list_provider.h"

namespace tessaly::presentation {

class ILanguageDetector;

/// The game's own texts, in the first of the device's languages that has a file and a font.
class LocalizationTextFileProvider final : public FileListProvider {
 public:
  LocalizationTextFileProvider(std::shared_ptr<ILanguageDetector> languageDetector,
                               const ILocalizationFiles& localizationFiles,
                               base::Ref<CultureInfoConfig> cultureInfoConfig,
                               LocalizationSettingsChecker settingsChecker);

  void Initialize() override;

 private:
  bool HasFontForCode(std::string_view code) const override { return _settingsChecker.HasFontForCode(code); }

  std::shared_ptr<ILanguageDetector> _languageDetector;
  LocalizationSettingsChecker _settingsChecker;
};

}  // namespace tessaly::presentation
