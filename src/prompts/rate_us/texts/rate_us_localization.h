#pragma once

#include "core/utils/localization_listener.h"
#include "presentation/localization/files/authored_files.h"
#include "presentation/localization/language_detector.h"
#include "presentation/localization/localization_controller.h"
#include "presentation/localization/providers/file_list_provider.h"

namespace tessaly::prompts {

/// The list of text files in the downloaded package.
class RateUsLocalizationConfig final : public presentation::LocalizationTextFiles {};

/// The package's texts, at first in the best of the device's languages. They came from the asset server, so a label
/// shows them as text from outside.
class RateUsLocalizationTextFileProvider final : public presentation::FileListProvider {
 public:
  RateUsLocalizationTextFileProvider(std::shared_ptr<presentation::ILanguageDetector> languageDetector,
                                     const presentation::ILocalizationFiles& files,
                                     base::Ref<presentation::CultureInfoConfig> cultureInfoConfig)
      : FileListProvider(files, std::move(cultureInfoConfig)), _languageDetector(std::move(languageDetector)) {}

  void Initialize() override {
    if (std::exchange(_isInitialized, true)) return;
    ConfigureDefaultCode();
    ParseLanguageCodes(_languageDetector->GetLocalizationCodes());
  }
  bool TextsComeFromOutside() const override { return true; }

 private:
  std::shared_ptr<presentation::ILanguageDetector> _languageDetector;
};

class RateUsLocalizationController final : public presentation::LocalizationControllerBase {
 public:
  using LocalizationControllerBase::LocalizationControllerBase;
};

/// Tells the window the language of the texts that were chosen for it. It never announces a change.
class RateUsLocalizationListener final : public base::Object, public core::ILocalizationListener {
 public:
  void SetLocalizationController(std::shared_ptr<presentation::LocalizationControllerBase> controller) {
    _controller = std::move(controller);
  }

  std::string GetLanguageCode() const override { return _controller ? _controller->GetActual() : ""; }
  std::string GetDefaultLanguageCode() const override { return _controller ? _controller->GetDefault() : ""; }
  bool IsArabic() const override { return _controller && _controller->IsArabic(); }

 private:
  std::shared_ptr<presentation::LocalizationControllerBase> _controller;
};

}  // namespace tessaly::prompts
