/*
 * Keeps the rows' two text fonts current by fetching them again whenever the fonts controller
 * reports a change; the plain fonts are fixed at construction.
 */
#include "tournaments/ui/leaderboards/player_entry_fonts_provider.h"

#include "engine/text/font.h"
#include "presentation/fonts/text_fonts_controller_base.h"
#include "tournaments/tournaments_host_contract.h"

namespace tessaly::tournaments {

PlayerEntryFontsProvider::PlayerEntryFontsProvider(
    const TournamentsSettings& settings, std::shared_ptr<presentation::TextFontsControllerBase> fontsController)
    : _fontsController(std::move(fontsController)),
      _defaultPlainFont(settings.DefaultPlainFont),
      _boldPlainFont(settings.MediumPlainFont) {
  // The event tells only of later changes, so the first fonts are fetched here.
  UpdateTextFonts();
  if (_fontsController) _fontsController->FontsUpdated.Subscribe(this, &PlayerEntryFontsProvider::UpdateTextFonts);
}

PlayerEntryFontsProvider::~PlayerEntryFontsProvider() {
  // The controller is shared and may live longer, and would otherwise call a destroyed object.
  if (_fontsController) _fontsController->FontsUpdated.UnsubscribeAll(this);
}

void PlayerEntryFontsProvider::UpdateTextFonts() {
  _defaultFont = _fontsController ? _fontsController->GetFont(DefaultFontStyle) : nullptr;
  _boldFont = _fontsController ? _fontsController->GetFont(BoldFontStyle) : nullptr;
}

}  // namespace tessaly::tournaments
