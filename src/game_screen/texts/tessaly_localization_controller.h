#pragma once

#include "game_screen/texts/tessaly_localization_keys.h"
#include "presentation/localization/localization_controller.h"

namespace tessaly::game_screen {

/// The game's texts.
class TessalyLocalizationController final : public presentation::LocalizationController {
 public:
  using LocalizationController::LocalizationController;

  /// The text as a label can show it: shaped in Arabic, with any "{0}" left to be filled afterwards.
  std::string GetLocalization(std::string_view key) const { return ForDisplay(GetValueByKey(key)); }
  /// The same in the key's form for `count`.
  std::string GetCountedLocalization(std::string_view key, int count) const {
    return ForDisplay(GetCountedValueByKey(key, count));
  }
  /// "Level 12". The number is shaped along with the word, so that it also follows the word in Arabic.
  std::string GetLevelTitle(int level) const {
    return ForDisplay(GetValueByKey(TessalyLocalizationKeys::CommonLevel) + " " + std::to_string(level));
  }
};

}  // namespace tessaly::game_screen
