/*
 * Defines the files of texts that data assets list, and the assets that list them. A common base
 * holds the languages, the code, the flags and a lazy reference to the contents; the two kinds
 * differ in how they derive their codes and in how their contents are parsed. The asset template
 * holds files of one kind and hands them out through the general interface, so that readers need
 * not know which kind they have.
 */
#pragma once

#include "engine/assets/lazy.h"
#include "presentation/localization/files/localization_file.h"

namespace tessaly::presentation {

/// What the two kinds of file that data assets list have in common.
class AuthoredLocalizationFile : public ILocalizationTextFile {
 public:
  void Describe(base::Fields& fields);

  std::vector<LocalizationLanguage> Languages() const final { return _languages; }
  void SetLanguages(std::vector<LocalizationLanguage> languages) { _languages = std::move(languages); }
  bool IsArabic() const final { return _isArabic; }
  bool IsDefault() const final { return _isDefault; }
  // Resolves the lazy reference just as `File` does, because the code is taken from the asset's
  // name.
  std::string FileCode() const final { return FileCodeOf(_file.Get()); }
  base::Ref<engine::TextAsset> File() final { return _file.Get(); }

 protected:
  AuthoredLocalizationFile() = default;
  AuthoredLocalizationFile(std::string languageCode, const base::Ref<engine::TextAsset>& file, bool isArabic,
                           bool isDefault);

  std::vector<LocalizationLanguage> _languages;
  // Read differently by the two kinds: a binary file returns it unchanged as the primary code,
  // while a text file treats it as a list and takes the first element.
  std::string _languageCode;
  engine::Lazy<engine::TextAsset> _file;

 private:
  bool _isArabic = false;
  bool _isDefault = false;
};

/// One of the game's own files: a serializer container, whose codes are those of its languages.
class LocalizationBinaryFile final : public AuthoredLocalizationFile {
 public:
  LocalizationBinaryFile() = default;
  LocalizationBinaryFile(std::vector<LocalizationLanguage> languages, std::string languageCode,
                         const base::Ref<engine::TextAsset>& binaryFile, bool isArabic, bool isDefault);

  // Stored apart from the languages, so whoever fills both must keep this code among theirs.
  std::string LanguageCode() const override { return _languageCode; }
  std::string LanguageCodeFull() const override;
  std::vector<std::string> LanguageCodes() const override;
  bool IsValid(std::string& error) const;

 private:
  // Makes `CreateData` parse the asset's bytes as a container instead of its text as JSON.
  bool IsBinary() const override { return true; }
  std::string FirstProblem() const;
};

/// A feature's file: JSON, with its codes in one text such as "en,engb".
class LocalizationTextFile final : public AuthoredLocalizationFile {
 public:
  LocalizationTextFile() = default;
  LocalizationTextFile(std::string languageCode, const base::Ref<engine::TextAsset>& file, bool isArabic,
                       bool isDefault)
      : AuthoredLocalizationFile(std::move(languageCode), file, isArabic, isDefault) {}

  std::string LanguageCode() const override;
  std::string LanguageCodeFull() const override { return _languageCode; }
  std::vector<std::string> LanguageCodes() const override;
};

/// A data asset that lists the files of one module.
template <class FileType>
class LocalizationFilesAsset : public engine::DataAsset, public ILocalizationFiles {
 public:
  std::vector<std::shared_ptr<FileType>> FilesList;

  void Describe(base::Fields& fields) override {
    // Both flags hold for the whole list, not for single files.
    fields.Optional("useHindu", _useHindu);
    fields.Optional("useHijriCalendar", _useHijriCalendar);
    fields.Optional("filesList", FilesList);
  }

  // Builds a new list on each call, but its pointers share the files with the asset: a change to a
  // file shows in both, a change to the returned list does not reach the asset.
  LocalizationFileList Files() const override { return {FilesList.begin(), FilesList.end()}; }
  bool UseHindu() const override { return _useHindu; }
  bool UseHijriCalendar() const override { return _useHijriCalendar; }

 private:
  bool _useHindu = false;
  bool _useHijriCalendar = false;
};

class LocalizationBinaryFiles final : public LocalizationFilesAsset<LocalizationBinaryFile> {};
class LocalizationTextFiles : public LocalizationFilesAsset<LocalizationTextFile> {};

}  // namespace tessaly::presentation
