/*
 * Holds the font file of the current language and raises `FontsUpdated` when that file is taken
 * anew. A language change selects a group through the provider, and a finished download makes the
 * current group's file be taken again; both end in `TakeFontFile`. `GetFont` reads from the held
 * file alone, so it starts no download.
 */
#include "presentation/fonts/text_fonts_controller.h"

#include "presentation/localization/localization_controller.h"

namespace tessaly::presentation {

GroupFontsController::GroupFontsController(std::shared_ptr<LocalizationControllerBase> localization,
                                           std::shared_ptr<TextFontsProvider> fontsProvider)
    : _localization(std::move(localization)), _fontsProvider(std::move(fontsProvider)) {}

void GroupFontsController::Initialize() {
  _fontsProvider->Initialize();
  _fontsProvider->FontsUpdated.Subscribe(this, &GroupFontsController::OnFontUpdated);
  _localization->OnLanguageChange.Subscribe(this, &GroupFontsController::OnLanguageChanged);
  // `_currentCode` is still empty here, which never counts as the same fonts, so the first
  // language gets its group selected.
  OnLanguageChanged();
}

ITextFont* GroupFontsController::GetFont(ProjectFontStyle fontStyle) const {
  return _currentFontFile ? _currentFontFile->Find(fontStyle) : nullptr;
}

void GroupFontsController::OnLanguageChanged() {
  const std::string previousCode = std::exchange(_currentCode, _localization->GetActual());
  // From "en" to "de" within one group the fonts stay loaded and no event is raised.
  if (_fontsProvider->IsSameFonts(previousCode, _currentCode)) return;
  // Destroys the old group's downloaded fonts while `_currentFontFile` still refers to them, so
  // nothing may read a font before `TakeFontFile` replaces it.
  _fontsProvider->UnloadFont(_currentFontFileMeta);
  _currentFontFileMeta = _fontsProvider->SelectFontFileMeta(_currentCode);
  TakeFontFile();
}

void GroupFontsController::OnFontUpdated(const FontGroup& group) {
  // A download can finish after the language has moved on to another group; it must not replace
  // the current fonts.
  if (group == _currentFontFileMeta) TakeFontFile();
}

void GroupFontsController::TakeFontFile() {
  _currentFontFile = _fontsProvider->GetFontFile(_currentFontFileMeta);
  InvokeFontsUpdated();
}

TextFontsController::TextFontsController(std::shared_ptr<LocalizationControllerBase> localization,
                                         const TextFontsControllerSettings& settings,
                                         const TextFontsControllerSetup& setup)
    : GroupFontsController(std::move(localization),
                           std::make_shared<TextFontsProvider>(
                               settings.Fonts, std::make_shared<TextFontsProviderExternal>(setup.ResourcesProvider))) {}

void TextFontsController::Initialize() {
  // Comes first, so that listeners to the first `FontsUpdated` already find this object through
  // `Instance`.
  SetInstance(base::Pin(this));
  GroupFontsController::Initialize();
}

}  // namespace tessaly::presentation
