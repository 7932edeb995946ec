#pragma once

#include <memory>
#include <string>
#include <vector>

#include "presentation/localization/localization_language.h"

namespace tessaly::platform {
class IZorUtils;
}

namespace tessaly::presentation {

/// The languages that the player has chosen on the device, the most preferred first.
class ILanguageDetector {
 public:
  virtual ~ILanguageDetector() = default;

  /// Each language from its narrowest code to its widest: "zh_Hant", "zh_TW", "zh".
  virtual std::vector<std::string> GetLocalizationCodes() const = 0;
  /// In lower case.
  virtual std::vector<LocalizationLanguage> GetLanguages() const = 0;
};

class LanguageDetector final : public base::Object, public ILanguageDetector {
 public:
  explicit LanguageDetector(std::shared_ptr<platform::IZorUtils> utils) : _utils(std::move(utils)) {}

  std::vector<std::string> GetLocalizationCodes() const override;
  std::vector<LocalizationLanguage> GetLanguages() const override;

 private:
  std::shared_ptr<platform::IZorUtils> _utils;
};

}  // namespace tessaly::presentation
