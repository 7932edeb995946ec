/*
 * Compares language codes with those of a file, and turns a file's contents into data. The
 * comparisons normalize the file's side alone, so callers must pass codes already in the matching
 * form. Loading picks the parser by the kind of contents and reports a failure before it returns
 * null.
 */
#include "presentation/localization/files/localization_file.h"

#include <algorithm>

#include "base/errors.h"
#include "base/strings.h"
#include "presentation/localization/files/localization_data.h"
#include "presentation/localization/localization_analytics.h"

namespace tessaly::presentation {
namespace {

std::vector<std::string> LowerCaseElements(std::string_view codes) {
  return base::Split(base::ToLowerAscii(codes), ILocalizationFile::kDelimiter);
}

bool ContainsTrimmed(const std::vector<std::string>& codes, std::string_view code) {
  return std::ranges::any_of(codes, [&](const std::string& own) { return base::Trim(own) == code; });
}

}  // namespace

bool ILocalizationFile::EqualsCode(std::string_view code) const {
  // Case counts here, unlike in the free function of the same name: "EN" in the file does not
  // match "en".
  return ContainsTrimmed(LanguageCodes(), code);
}

bool ILocalizationFile::EqualsStartOfCode(std::string_view code) const {
  // "en" matches a file whose code is "ENGB"; a code passed in upper case matches nothing.
  return std::ranges::any_of(LowerCaseElements(LanguageCode()),
                             [&](const std::string& own) { return base::Trim(own).starts_with(code); });
}

bool EqualsCode(std::string_view fileCode, std::string_view targetCode) {
  return ContainsTrimmed(LowerCaseElements(fileCode), targetCode);
}

std::shared_ptr<LocalizationData> ILocalizationTextFile::CreateData() {
  std::shared_ptr<LocalizationData> data;
  // Stays as the message when there is no asset; otherwise the parser replaces it.
  std::string error = "The file is missing";
  const auto parse = [&](auto contents) {
    return LocalizationTextFileUtils::TryParse(contents, IsArabic(), IsDefault(), data, error);
  };
  const base::Ref<engine::TextAsset> file = File();
  if (file && (IsBinary() ? parse(file->Bytes()) : parse(std::string_view(file->Text())))) return data;
  // The object is polymorphic, so the report names the concrete class of the file.
  LocalizationAnalytics::SendHandledException(base::TypeName(typeid(*this)),
                                              LocalizationAnalytics::ExceptionReason::parse_error, FileCode(), error);
  return nullptr;
}

std::string ILocalizationTextFile::FileCodeOf(const base::Ref<engine::TextAsset>& asset) {
  // "texts/common_en" gives "common_en".
  return asset ? base::Split(asset->Name(), '/').back() : std::string();
}

}  // namespace tessaly::presentation
