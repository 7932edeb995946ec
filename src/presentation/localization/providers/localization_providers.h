#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/enum_names.h"
#include "presentation/localization/localization_language.h"

namespace tessaly::presentation {

using TextsByKey = std::map<std::string, std::string, std::less<>>;

enum class SeparatorType { NumberGroupSeparator, NumberDecimalSeparator };
TESSALY_ENUM_NAMES(SeparatorType, NumberGroupSeparator, NumberDecimalSeparator)

/// A controller's main source of texts. It decides what the current ("actual") language is.
class ILocalizationFileProvider {
 public:
  virtual ~ILocalizationFileProvider() = default;

  virtual void Initialize() = 0;
  /// A code that no file serves ends on the default language.
  virtual void SetActualLocalization(std::string_view code) = 0;
  /// False, with an empty `value`, when the current file lacks the key.
  virtual bool TryGetValue(std::string_view key, std::string& value) const = 0;
  virtual const TextsByKey& GetActualLocalization() const = 0;

  virtual std::string GetActualCode() const = 0;
  virtual std::vector<std::string> GetActualCodes() const = 0;
  virtual std::vector<LocalizationLanguage> GetActualLanguages() const = 0;
  /// The name of the current file, which the servers take for the language.
  virtual std::string GetActualFileCode() const { return {}; }
  virtual std::string GetDefaultCode() const = 0;
  virtual std::vector<LocalizationLanguage> GetDefaultLanguages() const = 0;

  /// These go through all files in order; the "unique" ones give one entry a file.
  virtual std::vector<std::string> GetLanguagesList() const = 0;
  virtual std::vector<std::string> GetLanguagesListUnique() const = 0;
  virtual std::vector<LocalizationLanguage> GetLanguages() const = 0;
  virtual std::vector<LocalizationLanguage> GetLanguagesUnique() const = 0;
  virtual std::vector<std::string> GetAllFileCodes() const { return {}; }
  virtual bool IsExist(std::string_view lanCode) const = 0;

  virtual bool IsArabic() const = 0;
  /// Whether its files came from a server or a package, so that its texts are shown as text from outside.
  virtual bool TextsComeFromOutside() const { return false; }
  virtual bool UseHindu() const = 0;
  virtual bool UseHijriCalendar() const = 0;
  /// Empty when the current language has none of its own.
  virtual std::string GetSeparator(SeparatorType separator) const = 0;
};

/// The texts that a feature brings along. They follow the main provider's language.
class IAdditionalLocalizationProvider {
 public:
  virtual ~IAdditionalLocalizationProvider() = default;

  /// The highest is asked first.
  virtual int ProviderPriority() const = 0;
  /// The provider's type, such as "liveops".
  virtual std::string ProviderName() const = 0;
  /// Its name within the type, such as "banner".
  virtual std::string InternalName() const = 0;

  virtual bool HasAnyLanguageFile() const = 0;
  virtual void SetLanguageCode(std::string_view code) = 0;
  virtual bool HasLanguageCode(std::string_view code) const = 0;
  virtual bool TryGetValue(std::string_view key, std::string& value) const = 0;
  /// Whether its texts came with a package or from a server, which a label shows as text from outside.
  virtual bool TextsComeFromOutside() const = 0;
};

}  // namespace tessaly::presentation
