/*
 * Gives the two kinds of listed file their codes: one joins them from its list of languages, the
 * other splits them out of a single stored text. Both load the same fields, and the binary kind
 * can also check that its own are complete.
 */
#include "presentation/localization/files/authored_files.h"

#include "base/format.h"
#include "base/strings.h"

namespace tessaly::presentation {

AuthoredLocalizationFile::AuthoredLocalizationFile(std::string languageCode, const base::Ref<engine::TextAsset>& file,
                                                   bool isArabic, bool isDefault)
    : _languageCode(std::move(languageCode)), _file(file), _isArabic(isArabic), _isDefault(isDefault) {}

void AuthoredLocalizationFile::Describe(base::Fields& fields) {
  // Optional for both kinds, although a binary file without languages fails `IsValid`.
  fields.Optional("languages", _languages);
  fields.Required("languageCode", _languageCode);
  fields.Required("file", _file);
  fields.Optional("isArabic", _isArabic);
  fields.Optional("isDefault", _isDefault);
}

LocalizationBinaryFile::LocalizationBinaryFile(std::vector<LocalizationLanguage> languages, std::string languageCode,
                                               const base::Ref<engine::TextAsset>& binaryFile, bool isArabic,
                                               bool isDefault)
    : AuthoredLocalizationFile(std::move(languageCode), binaryFile, isArabic, isDefault) {
  SetLanguages(std::move(languages));
}

std::string LocalizationBinaryFile::LanguageCodeFull() const {
  // The delimiter is a single character without a terminator, so its length is passed along.
  return base::Join(LanguageCodes(), {&kDelimiter, 1});
}

std::vector<std::string> LocalizationBinaryFile::LanguageCodes() const {
  std::vector<std::string> codes;
  for (const LocalizationLanguage& language : _languages) codes.push_back(language.ToString());
  return codes;
}

bool LocalizationBinaryFile::IsValid(std::string& error) const {
  // An empty text means that nothing is wrong, so each problem needs a text of its own. `error` is
  // overwritten on success too.
  error = FirstProblem();
  return error.empty();
}

std::string LocalizationBinaryFile::FirstProblem() const {
  if (_languages.empty()) return "Languages list is null or empty";
  for (const LocalizationLanguage& language : _languages) {
    // Stops at the first language that fails, so one call reports one problem.
    if (std::string error; !language.IsValid(error)) {
      return base::Format("Language [{0}] is not valid: {1}", language.ToString(), error);
    }
  }
  if (_languageCode.empty()) return "Language code is empty";
  return _file.IsSet() ? "" : "Binary or json file is null";
}

std::string LocalizationTextFile::LanguageCode() const {
  // "en,engb" gives "en". Without a delimiter, `find` returns `npos` and the whole text is the
  // code.
  return _languageCode.substr(0, _languageCode.find(kDelimiter));
}

std::vector<std::string> LocalizationTextFile::LanguageCodes() const {
  return base::Split(_languageCode, kDelimiter);
}

}  // namespace tessaly::presentation
