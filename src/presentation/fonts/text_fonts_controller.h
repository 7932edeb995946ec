#pragma once

#include "presentation/fonts/text_fonts_controller_base.h"
#include "presentation/fonts/text_fonts_provider.h"

namespace tessaly::presentation {

class LocalizationControllerBase;

/// Follows a controller's language from one font group to the next. A module with fonts of its own derives from this
/// class, which leaves the application's `Instance` alone.
class GroupFontsController : public TextFontsControllerBase {
 public:
  GroupFontsController(std::shared_ptr<LocalizationControllerBase> localization,
                       std::shared_ptr<TextFontsProvider> fontsProvider);

  virtual void Initialize();
  ITextFont* GetFont(ProjectFontStyle fontStyle) const override;
  /// Whether the current language has fonts.
  bool IsFontReady() const { return static_cast<bool>(_currentFontFile); }

 private:
  void OnLanguageChanged();
  void OnFontUpdated(const FontGroup& group);
  void TakeFontFile();

  std::shared_ptr<LocalizationControllerBase> _localization;
  std::shared_ptr<TextFontsProvider> _fontsProvider;
  base::Ref<TextFontFile> _currentFontFile;
  FontGroup _currentFontFileMeta;
  std::string _currentCode;
};

struct TextFontsControllerSetup {
  std::shared_ptr<net::ResourcesProvider> ResourcesProvider;
};

/// The application's fonts: `Initialize` makes it the `Instance`.
class TextFontsController final : public GroupFontsController {
 public:
  TextFontsController(std::shared_ptr<LocalizationControllerBase> localization,
                      const TextFontsControllerSettings& settings, const TextFontsControllerSetup& setup);

  void Initialize() override;
};

}  // namespace tessaly::presentation
