/*
 * Answers questions about a list of text files and about the one now in use. Queries over the
 * whole list walk the files in order and build a new vector each time, while those about the
 * current language read state inherited from the base class. That state must be set, by choosing a
 * first language, before the current texts or `IsArabic` are asked for.
 */
#include "presentation/localization/providers/file_list_provider.h"

#include <algorithm>

#include "presentation/localization/culture_info_config.h"
#include "presentation/localization/files/localization_data.h"

namespace tessaly::presentation {
namespace {

// Files with codes {a, b} and {c} give a, b, c; duplicates are kept.
template <class T>
std::vector<T> Concatenate(const LocalizationFileList& files, std::vector<T> (ILocalizationFile::*get)() const) {
  std::vector<T> all;
  for (const auto& file : files) std::ranges::copy(((*file).*get)(), std::back_inserter(all));
  return all;
}

// Exactly one entry a file, so index i in the result belongs to file i.
std::vector<std::string> OnePerFile(const LocalizationFileList& files, std::string (ILocalizationFile::*get)() const) {
  std::vector<std::string> all;
  std::ranges::transform(files, std::back_inserter(all), get);
  return all;
}

}  // namespace

// Both flags are copied here, so later changes to `localizationFiles` do not reach them.
FileListProvider::FileListProvider(const ILocalizationFiles& localizationFiles,
                                   base::Ref<CultureInfoConfig> cultureInfoConfig)
    : LocalizationTextFileProviderBase(localizationFiles),
      _cultureInfoConfig(std::move(cultureInfoConfig)),
      _useHindu(localizationFiles.UseHindu()),
      _useHijriCalendar(localizationFiles.UseHijriCalendar()) {}

const TextsByKey& FileListProvider::GetActualLocalization() const {
  return _actualLocalizationData->LocalizationDictionary;
}

std::vector<std::string> FileListProvider::GetLanguagesList() const {
  return Concatenate(_localizationFiles, &ILocalizationFile::LanguageCodes);
}

std::vector<std::string> FileListProvider::GetLanguagesListUnique() const {
  return OnePerFile(_localizationFiles, &ILocalizationFile::LanguageCode);
}

std::vector<LocalizationLanguage> FileListProvider::GetLanguages() const {
  return Concatenate(_localizationFiles, &ILocalizationFile::Languages);
}

std::vector<LocalizationLanguage> FileListProvider::GetLanguagesUnique() const {
  std::vector<LocalizationLanguage> firsts;
  for (const auto& file : _localizationFiles) {
    // A file without languages is skipped, so this list can be shorter than
    // `GetLanguagesListUnique` and its indices need not line up with the files.
    if (const auto languages = file->Languages(); !languages.empty()) firsts.push_back(languages.front());
  }
  return firsts;
}

std::vector<std::string> FileListProvider::GetAllFileCodes() const {
  return OnePerFile(_localizationFiles, &ILocalizationFile::FileCode);
}

bool FileListProvider::IsArabic() const {
  return _actualLocalizationData->IsArabic;
}

std::string FileListProvider::GetSeparator(SeparatorType separator) const {
  // Without a culture config there is no separator to offer, and the answer is empty, just as for
  // a language that has none of its own.
  return _cultureInfoConfig ? _cultureInfoConfig->FindSeparator(_actualCode, separator) : std::string();
}

}  // namespace tessaly::presentation
