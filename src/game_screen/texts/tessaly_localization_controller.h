#pragma once

#include "presentation/localization/localization_controller.h"

namespace tessaly::game_screen {

/// The game's texts.
class TessalyLocalizationController final : public presentation::LocalizationController {
 public:
  using LocalizationController::LocalizationController;

  /// The text as a label can show it: shaped in Arabic, with any "{0}" left to be filled afterwards.
  std::string GetLocalization(std::string_view key) const { return ForDisplay(GetValueByKey(key)); }
};

}  // namespace tessaly::game_screen
