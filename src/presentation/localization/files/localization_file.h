#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/text_asset.h"
#include "presentation/localization/localization_language.h"

namespace tessaly::presentation {

struct LocalizationData;

/// Which languages a file of texts serves.
class ILocalizationFile {
 public:
  /// Between the codes of `LanguageCodeFull`.
  static constexpr char kDelimiter = ',';

  virtual ~ILocalizationFile() = default;

  virtual std::vector<LocalizationLanguage> Languages() const = 0;
  /// The primary code, which must be one of `LanguageCodes`.
  virtual std::string LanguageCode() const = 0;
  virtual std::string LanguageCodeFull() const = 0;
  virtual std::vector<std::string> LanguageCodes() const = 0;
  virtual bool IsArabic() const = 0;
  virtual bool IsDefault() const = 0;
  /// The name of its asset, without the folder.
  virtual std::string FileCode() const = 0;

  /// Whether one of `LanguageCodes`, trimmed, is `code`.
  bool EqualsCode(std::string_view code) const;
  /// Whether one element of `LanguageCode`, trimmed and in lower case, begins with `code`.
  bool EqualsStartOfCode(std::string_view code) const;
};

/// Whether `fileCode` has an element that, trimmed and in lower case, is `targetCode`.
bool EqualsCode(std::string_view fileCode, std::string_view targetCode);

/// A file together with its contents.
class ILocalizationTextFile : public ILocalizationFile {
 public:
  virtual base::Ref<engine::TextAsset> File() = 0;
  /// Lets go of what can be fetched again.
  virtual void UnloadFiles() {}
  /// Null, after a report, when the file is missing or cannot be parsed.
  std::shared_ptr<LocalizationData> CreateData();

 protected:
  /// Whether the contents are a serializer container rather than JSON.
  virtual bool IsBinary() const { return false; }
  static std::string FileCodeOf(const base::Ref<engine::TextAsset>& asset);
};

using LocalizationFileList = std::vector<std::shared_ptr<ILocalizationTextFile>>;

/// The files of one module, one for each language.
class ILocalizationFiles {
 public:
  virtual ~ILocalizationFiles() = default;

  virtual LocalizationFileList Files() const = 0;
  /// Whether Arabic is written with Eastern Arabic digits.
  virtual bool UseHindu() const = 0;
  virtual bool UseHijriCalendar() const = 0;
};

}  // namespace tessaly::presentation
