#pragma once

#include "base/object.h"
#include "presentation/localization/files/localization_file.h"
#include "presentation/localization/providers/localization_providers.h"

namespace tessaly::presentation {

/// Chooses one file of a list and keeps its texts. While no file could be read, every look-up misses.
class LocalizationTextFileProviderBase : public base::Object {
 public:
  /// Lower-cases `code`, splits it into `parts` at blanks, "-" and "_", and joins the first two: "pt_BR" is "ptbr".
  static std::string FormatLangCode(std::string_view code, std::vector<std::string>& parts);

 protected:
  /// The list's entries are copied, so it need not last.
  explicit LocalizationTextFileProviderBase(const ILocalizationFiles& localizationFiles);

  /// Takes the first file that is marked as the default.
  void ConfigureDefaultCode();
  /// Makes current the first of the languages, else of the default file's, whose best file has a font and loads.
  void ParseLanguages(const std::vector<LocalizationLanguage>& languages);
  /// Makes current the first of the codes that has a font and a file that loads, else the default file.
  void ParseLanguageCodes(const std::vector<std::string>& codes);
  /// Switches, unless the code is empty or the current one.
  void TryUpdateLanguageCode(std::string_view code);
  bool TryGetValueByKey(std::string_view key, std::string& value) const;
  bool HasFileForCode(std::string_view code) const;

  virtual void OnActualCodeSet(const ILocalizationFile& /*file*/) {}
  virtual bool HasFontForCode(std::string_view /*code*/) const { return true; }

  const LocalizationFileList _localizationFiles;
  std::string _actualCode;
  std::string _actualFileCode;
  std::vector<LocalizationLanguage> _actualLanguages;
  /// Never null.
  std::shared_ptr<LocalizationData> _actualLocalizationData;
  std::string _defaultCode;
  std::vector<LocalizationLanguage> _defaultLanguages;
  bool _isInitialized = false;

 private:
  bool TryLanguages(const std::vector<LocalizationLanguage>& languages);
  bool TrySetCode(std::string_view code);
  bool TryLoad(ILocalizationTextFile& file);
  /// The primary code of the file that `code` stands for; empty when there is none.
  std::string FixCode(std::string_view code) const;
  std::string ParseLanguageCode(std::string_view code) const;
};

}  // namespace tessaly::presentation
