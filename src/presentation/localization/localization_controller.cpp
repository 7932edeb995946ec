/*
 * Answers text lookups from a main provider and a set of additional ones, and carries a language
 * switch through both. The main provider decides the current language; the number formatter is
 * configured from it, and listeners hear of a change only after that. The application's controller
 * is reached through a weak pointer kept here, so callers of `Instance` must be ready for null.
 */
#include "presentation/localization/localization_controller.h"

#include "base/plural_category.h"
#include "presentation/arabic/arabic_fixer.h"

namespace tessaly::presentation {
namespace {

// Weak, so that registering a controller does not prolong its life.
std::weak_ptr<LocalizationControllerBase> currentController;

}  // namespace

std::string ILocalizationController::GetCountedValueByKey(std::string_view key, std::int64_t count) const {
  const std::string category = base::PluralCategory(GetActual(), count);
  // For key "turns" and category "few", "turns_few" is tried first; if its text is empty, "turns"
  // itself answers.
  if (category != "other") {
    std::string counted = GetValueByKey(std::string(key) + "_" + category);
    if (!counted.empty()) return counted;
  }
  return GetValueByKey(key);
}

std::string ILocalizationController::ForDisplay(std::string_view text) const {
  return IsArabic() ? ArabicFixer::Fix(text, /*showTashkeel=*/false, UseHindu()) : std::string(text);
}

std::shared_ptr<LocalizationControllerBase> LocalizationControllerBase::Instance() {
  return currentController.lock();
}

void LocalizationControllerBase::SetInstance(const std::shared_ptr<LocalizationControllerBase>& instance) {
  currentController = instance;
}

LocalizationControllerBase::LocalizationControllerBase(std::shared_ptr<ILocalizationFileProvider> provider)
    : _provider(std::move(provider)) {}

void LocalizationControllerBase::Initialize() {
  // The flag is set before the work, so a listener that calls `Initialize` again from the event
  // returns here.
  if (std::exchange(_isInitialized, true)) return;
  _numberFormatter.Configure(*_provider);
  OnLanguageChange.Raise();
}

void LocalizationControllerBase::SetLanguage(std::string_view code) {
  if (code.empty() || code == GetActual()) return;
  // The provider switches first because the formatter reads its settings from it, and the event
  // comes last so that listeners find the new language everywhere.
  _provider->SetActualLocalization(code);
  _providersManager.SetLanguageCode(code);
  _numberFormatter.Configure(*_provider);
  OnLanguageChange.Raise();
}

std::string LocalizationControllerBase::GetValueByKey(std::string_view key, bool useAdditionalAsFallback) const {
  std::string value;
  if (!_provider->TryGetValue(key, value) && useAdditionalAsFallback) _providersManager.TryGetValueByKey(key, value);
  return value;
}

std::optional<OutsideText> LocalizationControllerBase::OutsideTextOf(std::string_view key) const {
  std::string value;
  // A key found in the main file is settled by that file's origin alone; additional providers are
  // not asked, just as in `GetValueByKey`.
  if (!_provider->TryGetValue(key, value)) {
    std::optional<std::string> outside = _providersManager.TryGetOutsideValueByKey(key);
    return outside ? std::optional(OutsideText(std::move(*outside))) : std::nullopt;
  }
  return _provider->TextsComeFromOutside() ? std::optional(OutsideText(std::move(value))) : std::nullopt;
}

OutsideText LocalizationControllerBase::OutsideValueByKey(std::string_view key) const {
  return OutsideText(GetValueByKey(key, true));
}

std::string LocalizationControllerBase::GetValueByKey(std::string_view key, std::string_view providerType,
                                                      bool useMainAsFallback) const {
  std::string value;
  if (!_providersManager.TryGetValueByKey(key, providerType, value) && useMainAsFallback) {
    _provider->TryGetValue(key, value);
  }
  return value;
}

bool LocalizationControllerBase::TryAddAdditionalProvider(
    const std::shared_ptr<IAdditionalLocalizationProvider>& provider) {
  // The checks run left to right, so a null provider or one without files never reaches the
  // manager.
  return provider && provider->HasAnyLanguageFile() && _providersManager.AddProvider(provider);
}

bool IsApplicationArabic() {
  const auto controller = LocalizationControllerBase::Instance();
  return controller && controller->IsArabic();
}

std::shared_ptr<LocalizationController> LocalizationController::Instance() {
  return std::dynamic_pointer_cast<LocalizationController>(LocalizationControllerBase::Instance());
}

void LocalizationController::Initialize() {
  // Registered before the base raises `OnLanguageChange`, so listeners can already use `Instance`.
  // A repeated call registers this controller again, though the base then does nothing more.
  SetInstance(base::Pin(this));
  LocalizationControllerBase::Initialize();
}

}  // namespace tessaly::presentation
