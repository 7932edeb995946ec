/*
 * Turns language codes or detected languages into one loaded text file. Codes are normalized,
 * matched to a file's primary code and then loaded; detected languages go through the file
 * selector instead. Both paths end in TryLoad, which replaces the current texts and codes
 * together. Look-ups read only what was loaded last.
 */
#include "presentation/localization/providers/text_file_provider_base.h"

#include <algorithm>

#include "base/strings.h"
#include "presentation/localization/files/localization_data.h"
#include "presentation/localization/providers/localization_file_selector.h"

namespace tessaly::presentation {
namespace {

constexpr std::string_view kDelimiters = " -_";

// The match is exact, so callers pass a code that is already in the form the files use.
bool Lists(const ILocalizationFile& file, std::string_view code) {
  return std::ranges::count(file.LanguageCodes(), code) > 0;
}

}  // namespace

// Further parts do not enter the result but stay in `parts`: "zh-Hans-CN" gives "zhhans" and
// leaves "zh", "hans" and "cn".
std::string LocalizationTextFileProviderBase::FormatLangCode(std::string_view code, std::vector<std::string>& parts) {
  parts = base::SplitAny(base::ToLowerAscii(code), kDelimiters);
  return parts.size() > 1 ? parts[0] + parts[1] : parts.at(0);
}

LocalizationTextFileProviderBase::LocalizationTextFileProviderBase(const ILocalizationFiles& localizationFiles)
    : _localizationFiles(localizationFiles.Files()), _actualLocalizationData(std::make_shared<LocalizationData>()) {}

void LocalizationTextFileProviderBase::ConfigureDefaultCode() {
  const auto file = std::ranges::find_if(_localizationFiles, &ILocalizationFile::IsDefault);
  // Without a default file both default fields stay empty, and the fallback then has no language
  // to try.
  if (file == _localizationFiles.end()) return;
  _defaultCode = (*file)->LanguageCode();
  _defaultLanguages = (*file)->Languages();
}

void LocalizationTextFileProviderBase::ParseLanguages(const std::vector<LocalizationLanguage>& languages) {
  if (!TryLanguages(languages)) TryLanguages(_defaultLanguages);
}

void LocalizationTextFileProviderBase::ParseLanguageCodes(const std::vector<std::string>& codes) {
  for (const std::string& code : codes) {
    const std::string fixed = FixCode(code);
    if (!fixed.empty() && HasFontForCode(fixed) && TrySetCode(fixed)) return;
  }
  // The default is tried without asking for a font, unlike the codes above.
  TrySetCode(_defaultCode);
}

void LocalizationTextFileProviderBase::TryUpdateLanguageCode(std::string_view code) {
  if (code.empty() || code == _actualCode) return;
  for (const auto& file : _localizationFiles) file->UnloadFiles();
  ParseLanguageCodes({std::string(code)});
}

bool LocalizationTextFileProviderBase::TryGetValueByKey(std::string_view key, std::string& value) const {
  const TextsByKey& texts = _actualLocalizationData->LocalizationDictionary;
  const auto found = texts.find(key);
  // A miss also overwrites `value`, so no text of an earlier look-up remains in it.
  value = found != texts.end() ? found->second : std::string();
  return found != texts.end();
}

bool LocalizationTextFileProviderBase::HasFileForCode(std::string_view code) const {
  return std::ranges::any_of(_localizationFiles, [&](const auto& file) { return Lists(*file, code); });
}

bool LocalizationTextFileProviderBase::TryLanguages(const std::vector<LocalizationLanguage>& languages) {
  return std::ranges::any_of(languages, [this](const LocalizationLanguage& language) {
    const auto file = LocalizationFileSelector::SelectPreferredFile(_localizationFiles, language);
    if (!file) return false;
    const std::vector<std::string> codes = file->LanguageCodes();
    // The font is checked before loading, so a file whose texts could not be shown is not made
    // current. A failure moves on to the next language, not to another file for this one.
    return !codes.empty() && HasFontForCode(codes.front()) && TryLoad(*file);
  });
}

bool LocalizationTextFileProviderBase::TrySetCode(std::string_view code) {
  // Loading is part of the test: if one file that lists the code cannot be read, the next one that
  // lists it is tried.
  return std::ranges::any_of(_localizationFiles,
                             [&](const auto& file) { return Lists(*file, code) && TryLoad(*file); });
}

bool LocalizationTextFileProviderBase::TryLoad(ILocalizationTextFile& file) {
  std::shared_ptr<LocalizationData> data = file.CreateData();
  // Nothing has been changed yet, so a failed load leaves the previous texts and codes current.
  if (!data) return false;
  _actualLocalizationData = std::move(data);
  _actualLanguages = file.Languages();
  _actualCode = file.LanguageCode();
  _actualFileCode = file.FileCode();
  // Called last, so that an override already sees the new texts and codes.
  OnActualCodeSet(file);
  return true;
}

std::string LocalizationTextFileProviderBase::FixCode(std::string_view code) const {
  std::vector<std::string> parts;
  const std::string fixed = ParseLanguageCode(FormatLangCode(code, parts));
  // `parts` was filled by the call above. If "ptbr" matches no file, "pt" alone is tried.
  return fixed.empty() ? ParseLanguageCode(parts.front()) : fixed;
}

std::string LocalizationTextFileProviderBase::ParseLanguageCode(std::string_view code) const {
  // Every code begins with the empty one.
  if (code.empty()) return {};
  // All files are asked for an exact match before any is asked for a prefix. Otherwise "pt" could
  // pick an earlier "ptbr" file although a "pt" file follows.
  for (const auto matches : {&ILocalizationFile::EqualsCode, &ILocalizationFile::EqualsStartOfCode}) {
    for (const auto& file : _localizationFiles) {
      if (((*file).*matches)(code)) return file->LanguageCode();
    }
  }
  return {};
}

}  // namespace tessaly::presentation
