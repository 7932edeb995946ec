#pragma once

#include <memory>

#include "base/object.h"
#include "base/ref.h"
#include "presentation/fonts/project_font_style.h"
#include "presentation/fonts/text_font.h"

namespace tessaly::engine {
class Font;
}
namespace tessaly::presentation {
class TextFontsControllerBase;
}

namespace tessaly::tournaments {

struct TournamentsSettings;

/// The fonts of the leaderboard rows, one set for the module: the text fonts of the places and scores, and the plain
/// fonts of the names, each bold or default. A font set that the language or a download brings later replaces the
/// text fonts.
class PlayerEntryFontsProvider final : public base::Object {
 public:
  static constexpr presentation::ProjectFontStyle BoldFontStyle = presentation::ProjectFontStyle::SubheadlineBold;
  static constexpr presentation::ProjectFontStyle DefaultFontStyle = presentation::ProjectFontStyle::SubheadlineDefault;

  /// Follows `fontsController`, when there is one, and takes the settings' two plain fonts.
  PlayerEntryFontsProvider(const TournamentsSettings& settings,
                           std::shared_ptr<presentation::TextFontsControllerBase> fontsController);
  ~PlayerEntryFontsProvider() override;

  void UpdateTextFonts();
  /// Null while the fonts controller has none for the style.
  presentation::ITextFont* GetTextFont(bool isBold) const { return isBold ? _boldFont : _defaultFont; }
  /// Empty when the settings name none.
  const base::Ref<engine::Font>& GetPlainFont(bool isBold) const { return isBold ? _boldPlainFont : _defaultPlainFont; }

 private:
  std::shared_ptr<presentation::TextFontsControllerBase> _fontsController;
  base::Ref<engine::Font> _defaultPlainFont;
  base::Ref<engine::Font> _boldPlainFont;
  presentation::ITextFont* _defaultFont = nullptr;
  presentation::ITextFont* _boldFont = nullptr;
};

}  // namespace tessaly::tournaments
