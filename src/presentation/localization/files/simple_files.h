/*
 * Offers files of texts, and lists of them, that are put together in code instead of being loaded
 * as data assets. A file keeps a fixed description and asks its provider for the JSON on the first
 * call of `File`; unloading destroys the asset made from it, and the next call fetches it anew.
 */
#pragma once

#include "presentation/localization/files/localization_file.h"

namespace tessaly::presentation {

// May be asked again after each unload, so it must be able to give its text more than once.
class ITextFileProvider {
 public:
  virtual ~ITextFileProvider() = default;

  /// The JSON of one file.
  virtual std::string GetTextFileString() = 0;
};

/// A file made in code, whose JSON is fetched when it is needed and kept until the next change of language.
class SimpleLocalizationTextFile final : public ILocalizationTextFile {
 public:
  // The values are returned as given and none is derived from another, so the caller must keep
  // them consistent, with `LanguageCode` among `LanguageCodes`.
  struct Description {
    std::vector<LocalizationLanguage> Languages = {};
    std::string LanguageCode = {};
    std::string LanguageCodeFull = {};
    std::vector<std::string> LanguageCodes = {};
    bool IsArabic = false;
    bool IsDefault = false;
    std::string FileCode = {};
  };

  SimpleLocalizationTextFile(std::shared_ptr<ITextFileProvider> provider, Description description);
  /// Serves the same languages as `model`.
  SimpleLocalizationTextFile(std::shared_ptr<ITextFileProvider> provider, const ILocalizationFile& model);
  // The file owns the asset it created, which therefore ends with it.
  ~SimpleLocalizationTextFile() override { UnloadFiles(); }

  std::vector<LocalizationLanguage> Languages() const override { return _description.Languages; }
  std::string LanguageCode() const override { return _description.LanguageCode; }
  std::string LanguageCodeFull() const override { return _description.LanguageCodeFull; }
  std::vector<std::string> LanguageCodes() const override { return _description.LanguageCodes; }
  bool IsArabic() const override { return _description.IsArabic; }
  bool IsDefault() const override { return _description.IsDefault; }
  std::string FileCode() const override { return _description.FileCode; }

  base::Ref<engine::TextAsset> File() override;
  // An asset obtained earlier from `File` must not be used after this.
  void UnloadFiles() override { engine::Destroy(_asset); }

 private:
  Description _description;
  std::shared_ptr<ITextFileProvider> _provider;
  base::Ref<engine::TextAsset> _asset;
};

/// A list of files made in code.
class SimpleLocalizationFiles : public ILocalizationFiles {
 public:
  SimpleLocalizationFiles(bool useHindu, bool useHijriCalendar, LocalizationFileList files)
      : _files(std::move(files)), _useHindu(useHindu), _useHijriCalendar(useHijriCalendar) {}
  // Copies the flags and the list as they are now, while the files themselves stay shared with
  // `other`.
  explicit SimpleLocalizationFiles(const ILocalizationFiles& other)
      : SimpleLocalizationFiles(other.UseHindu(), other.UseHijriCalendar(), other.Files()) {}

  LocalizationFileList Files() const override { return _files; }
  bool UseHindu() const override { return _useHindu; }
  bool UseHijriCalendar() const override { return _useHijriCalendar; }

 private:
  LocalizationFileList _files;
  bool _useHindu;
  bool _useHijriCalendar;
};

}  // namespace tessaly::presentation
