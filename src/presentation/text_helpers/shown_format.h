#pragma once

#include <string>
#include <string_view>

#include "base/format.h"
#include "presentation/localization/localization_controller.h"

namespace tessaly::presentation {

/// A translated pattern filled with values, then made ready for a label. The shaper comes last, so that Arabic joins
/// across the values too and their digits follow the language's digit rule.
///
///     label.SetText(FormatShown(texts, texts.GetValueByKey("tournaments_games_left"), count));
template <class... Args>
std::string FormatShown(const ILocalizationController& texts, std::string_view pattern, const Args&... args) {
  return texts.ForDisplay(base::Format(pattern, args...));
}

/// The same with the pattern looked up by key in the controller's texts.
template <class... Args>
std::string TranslateShown(const ILocalizationController& texts, std::string_view key, const Args&... args) {
  return FormatShown(texts, texts.GetValueByKey(key), args...);
}

}  // namespace tessaly::presentation
