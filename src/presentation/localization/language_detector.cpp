/*
 * Turns the device's preferred languages, in the order the device gives them, into plain codes or
 * into lower-cased language parts. Nothing is cached, so each call asks the device again.
 */
#include "presentation/localization/language_detector.h"

#include "platform/utils/device_utils.h"

namespace tessaly::presentation {

std::vector<std::string> LanguageDetector::GetLocalizationCodes() const {
  std::vector<std::string> codes;
  for (const platform::Language& language : _utils->GetDevicePreferredLanguages()) {
    // "pt" with country "BR" and no script gives "pt_BR", "pt". Repeats stay: "en_US" and "en_GB"
    // bring "en" twice.
    if (!language.Script.empty()) codes.push_back(language.Code + "_" + language.Script);
    if (!language.Country.empty()) codes.push_back(language.Code + "_" + language.Country);
    codes.push_back(language.Code);
  }
  return codes;
}

std::vector<LocalizationLanguage> LanguageDetector::GetLanguages() const {
  std::vector<LocalizationLanguage> languages;
  for (const platform::Language& language : _utils->GetDevicePreferredLanguages()) {
    languages.push_back({language.Code, language.Country, language.Script});
    languages.back().FixValues();
  }
  return languages;
}

}  // namespace tessaly::presentation
