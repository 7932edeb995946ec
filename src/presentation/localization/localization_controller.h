#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/enum_names.h"
#include "base/event.h"
#include "presentation/localization/additional_providers_manager.h"
#include "presentation/localization/culture_number_formatter.h"
#include "presentation/text_helpers/outside_text.h"

namespace tessaly::presentation {

/// Texts by key in the current language. A missing text is empty, never the key.
class ILocalizationController {
 public:
  /// Raised once by `Initialize`, then after each switch.
  base::Event<> OnLanguageChange;

  virtual ~ILocalizationController() = default;

  virtual void Initialize() = 0;
  virtual ILocalizationFileProvider& Provider() const = 0;
  virtual const CultureNumberFormatter& NumberFormatter() const = 0;
  /// The text as it was written. A label can show an Arabic one only after `ForDisplay`.
  virtual std::string GetValueByKey(std::string_view key) const = 0;
  /// Lasts for this run. An empty code and the current one are ignored.
  virtual void SetLanguage(std::string_view code) = 0;

  template <base::NamedEnum E>
  std::string GetValueByKey(E key) const {
    return GetValueByKey(base::EnumName(key));
  }
  /// The text of `key` in its form for `count` in the current language's grammar: the text of the key followed by "_"
  /// and the count's plural category ("one", "two", "few", "many" or "zero"), or of `key` itself for "other" and
  /// where no such form is written. "of {0} turns" then says "of 1 turn".
  std::string GetCountedValueByKey(std::string_view key, std::int64_t count) const;
  /// In Arabic, `text` with joined letters and in visual order; "{0}" stays intact. Otherwise `text` itself.
  std::string ForDisplay(std::string_view text) const;

  std::vector<std::string> GetLanguagesList() const { return Provider().GetLanguagesList(); }
  std::vector<std::string> GetLanguagesListUnique() const { return Provider().GetLanguagesListUnique(); }
  std::vector<LocalizationLanguage> GetLanguages() const { return Provider().GetLanguages(); }
  std::vector<LocalizationLanguage> GetLanguagesUnique() const { return Provider().GetLanguagesUnique(); }
  std::vector<std::string> GetAllFileCodes() const { return Provider().GetAllFileCodes(); }
  std::string GetActual() const { return Provider().GetActualCode(); }
  std::string GetActualFileCode() const { return Provider().GetActualFileCode(); }
  std::string GetDefault() const { return Provider().GetDefaultCode(); }
  bool IsExist(std::string_view language) const { return Provider().IsExist(language); }
  bool IsArabic() const { return Provider().IsArabic(); }
  bool UseHindu() const { return Provider().UseHindu(); }
  bool UseHijriCalendar() const { return Provider().UseHijriCalendar(); }
};

/// A controller over one main provider and any number of additional ones. A module with texts of its own derives from
/// this class, which leaves the application's `Instance` alone.
class LocalizationControllerBase : public base::Object, public ILocalizationController {
 public:
  /// Makes every localized label apply its text again.
  base::Event<> TextComponentsUpdate;

  /// The application's controller, for as long as something else holds it; null before it is initialised.
  static std::shared_ptr<LocalizationControllerBase> Instance();
  static void SetInstance(const std::shared_ptr<LocalizationControllerBase>& instance);

  explicit LocalizationControllerBase(std::shared_ptr<ILocalizationFileProvider> provider);

  /// The provider is initialised first. A second call does nothing.
  void Initialize() override;
  ILocalizationFileProvider& Provider() const final { return *_provider; }
  const CultureNumberFormatter& NumberFormatter() const final { return _numberFormatter; }
  void SetLanguage(std::string_view code) override;
  void UpdateTextComponents() { TextComponentsUpdate.Raise(); }

  using ILocalizationController::GetValueByKey;
  std::string GetValueByKey(std::string_view key) const override { return GetValueByKey(key, true); }
  /// The main file answers first.
  std::string GetValueByKey(std::string_view key, bool useAdditionalAsFallback) const;
  /// The text of a key when it comes from outside: from an additional provider (a feature's package) for a key that
  /// the main file lacks, or from a main file that came from outside. None for the application's own text or for none.
  /// A label shows it only through `ShowOutsideText`.
  std::optional<OutsideText> OutsideTextOf(std::string_view key) const;
  /// Whatever text the key has, treated as text from outside: for a feature whose texts came with its package.
  OutsideText OutsideValueByKey(std::string_view key) const;
  /// The additional providers of that type answer first.
  std::string GetValueByKey(std::string_view key, std::string_view providerType, bool useMainAsFallback) const;
  template <base::NamedEnum E>
  std::string GetValueByKey(E key, std::string_view providerType, bool useMainAsFallback) const {
    return GetValueByKey(base::EnumName(key), providerType, useMainAsFallback);
  }

  /// The provider must be on the current language already. False when it has no file or its name is taken.
  bool TryAddAdditionalProvider(const std::shared_ptr<IAdditionalLocalizationProvider>& provider);
  bool TryRemoveProvider(std::string_view type) { return _providersManager.TryRemoveProvider(type); }
  bool TryRemoveProvider(std::string_view type, std::string_view name) {
    return _providersManager.TryRemoveProvider(type, name);
  }
  bool HasProvider(std::string_view type) const { return _providersManager.HasProvider(type); }
  bool HasProvider(std::string_view type, std::string_view name) const {
    return _providersManager.HasProvider(type, name);
  }

 private:
  std::shared_ptr<ILocalizationFileProvider> _provider;
  CultureNumberFormatter _numberFormatter;
  AdditionalProvidersManager _providersManager;
  bool _isInitialized = false;
};

/// Whether the application has a controller yet, and its language is Arabic.
bool IsApplicationArabic();

/// The application's controller: `Initialize` makes it the `Instance`.
class LocalizationController : public LocalizationControllerBase {
 public:
  /// Null also when the base's instance is of another class.
  static std::shared_ptr<LocalizationController> Instance();

  using LocalizationControllerBase::LocalizationControllerBase;

  void Initialize() override;
};

}  // namespace tessaly::presentation
