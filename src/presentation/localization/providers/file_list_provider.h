/*
 * Joins the file handling of the text provider base with the interface a controller expects of its
 * main provider. Most answers are copies of state about the current or default language, so they
 * stay valid after a switch but do not follow it. Constructing a provider chooses no language; the
 * subclass must do that in `Initialize` before texts are read.
 */
#pragma once

#include "presentation/localization/providers/text_file_provider_base.h"

namespace tessaly::presentation {

class CultureInfoConfig;

/// A main provider over a list of files. A subclass says in `Initialize` how the first language is chosen.
class FileListProvider : public LocalizationTextFileProviderBase, public ILocalizationFileProvider {
 public:
  void SetActualLocalization(std::string_view code) override { TryUpdateLanguageCode(code); }
  bool TryGetValue(std::string_view key, std::string& value) const override { return TryGetValueByKey(key, value); }
  // A reference to the current texts, not a copy, unlike the other getters.
  const TextsByKey& GetActualLocalization() const override;

  std::string GetActualCode() const override { return _actualCode; }
  // Every code of the current file, where `GetActualCode` gives a single one.
  std::vector<std::string> GetActualCodes() const override { return _actualCodes; }
  std::vector<LocalizationLanguage> GetActualLanguages() const override { return _actualLanguages; }
  std::string GetActualFileCode() const override { return _actualFileCode; }
  std::string GetDefaultCode() const override { return _defaultCode; }
  std::vector<LocalizationLanguage> GetDefaultLanguages() const override { return _defaultLanguages; }

  std::vector<std::string> GetLanguagesList() const override;
  std::vector<std::string> GetLanguagesListUnique() const override;
  std::vector<LocalizationLanguage> GetLanguages() const override;
  std::vector<LocalizationLanguage> GetLanguagesUnique() const override;
  std::vector<std::string> GetAllFileCodes() const override;
  // Asks whether some file serves the code, which need not be the current one.
  bool IsExist(std::string_view lanCode) const override { return HasFileForCode(lanCode); }

  bool IsArabic() const override;
  bool UseHindu() const override { return _useHindu; }
  bool UseHijriCalendar() const override { return _useHijriCalendar; }
  std::string GetSeparator(SeparatorType separator) const override;

 protected:
  /// `cultureInfoConfig` may be empty.
  FileListProvider(const ILocalizationFiles& localizationFiles, base::Ref<CultureInfoConfig> cultureInfoConfig);

  // Keeps `_actualCodes` in step with the current file; an override in a subclass must call this
  // one, or `GetActualCodes` goes stale.
  void OnActualCodeSet(const ILocalizationFile& file) override { _actualCodes = file.LanguageCodes(); }

  // May be empty; `GetSeparator` then returns an empty string.
  base::Ref<CultureInfoConfig> _cultureInfoConfig;

 private:
  std::vector<std::string> _actualCodes;
  bool _useHindu;
  bool _useHijriCalendar;
};

}  // namespace tessaly::presentation
