#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/event.h"
#include "presentation/text_helpers/outside_text.h"

namespace tessaly::engine {
class TextGraphic;
}
namespace tessaly::presentation {
class LocalizationControllerBase;
}

namespace tessaly::tournaments {

struct CalibrationLabelStyle;

/// The one road by which the tournaments' screens read their bundle's texts: each by a key that the statement of the
/// bundle's needs (`TournamentsBundleNeeds`, which the bundle's check asks) states. A key that it lacks is read still,
/// and logs an error, which fails a test. The texts came with the bundle, so each is a text from outside, which a label
/// shows through `Show` alone. Empty, and false, without the application's texts. Main thread.
class TournamentsTexts {
 public:
  TournamentsTexts() = default;
  explicit TournamentsTexts(std::shared_ptr<presentation::LocalizationControllerBase> texts);

  explicit operator bool() const { return _texts != nullptr; }

  /// The text of a key as the bundle writes it; with values, its pattern filled with them.
  presentation::OutsideText Text(std::string_view key) const;
  template <class... Args>
  presentation::OutsideText Text(std::string_view key, const Args&... args) const {
    return Text(key).Format(args...);
  }
  /// Shows such a text on a label, shaped and cut by its own script (`presentation::ShowOutsideText`).
  void Show(engine::TextGraphic& label, const presentation::OutsideText& text) const;
  /// A key that a label or a pop-up looks up itself, as it is: stated, or an error logged.
  static const std::string& Key(const std::string& key);

  /// A unit's word for a countdown ("d", "h"), which the countdown writes beside its numbers every second.
  std::string CountdownWord(std::string_view key) const;
  /// The calibration screen's description for `count` games left, with its run marked in the theme's colours.
  std::string CalibrationDescription(std::string_view key, int count, CalibrationLabelStyle style) const;

  std::string FormatNumber(int number) const;
  bool IsArabic() const;
  bool UseHindu() const;
  /// Raised after the language changed; the texts then read anew.
  base::Event<>& OnLanguageChange() const;
  /// The language, for shaping text from outside (a player's name); keys are read through this road, not through it.
  /// Null without the application's texts.
  const presentation::ILocalizationController* Language() const;

 private:
  std::shared_ptr<presentation::LocalizationControllerBase> _texts;
};

}  // namespace tessaly::tournaments
