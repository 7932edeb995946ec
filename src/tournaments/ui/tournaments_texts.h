#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/event.h"
#include "presentation/text_helpers/shown_format.h"

namespace tessaly::tournaments {

/// The one road by which the tournaments' screens read their bundle's texts: each by a key that the statement of the
/// bundle's needs (`TournamentsBundleNeeds`, which the bundle's check asks) states. A key that it lacks is read still,
/// and logs an error, which fails a test. Empty, and false, without the application's texts. Main thread.
class TournamentsTexts {
 public:
  TournamentsTexts() = default;
  explicit TournamentsTexts(std::shared_ptr<presentation::LocalizationControllerBase> texts);

  explicit operator bool() const { return _texts != nullptr; }

  /// The text as it is written, for a pattern that is filled before it is shown.
  std::string Value(std::string_view key) const;
  /// The text ready for a label; with values, its pattern filled with them first.
  template <class... Args>
  std::string Shown(std::string_view key, const Args&... args) const {
    return _texts ? presentation::FormatShown(*_texts, Value(key), args...) : std::string();
  }
  /// A pattern that is no key, already read, filled and made ready for a label.
  template <class... Args>
  std::string FormatShown(std::string_view pattern, const Args&... args) const {
    return _texts ? presentation::FormatShown(*_texts, pattern, args...) : std::string();
  }
  /// A key that a label or a pop-up looks up itself, as it is: stated, or an error logged.
  static const std::string& Key(const std::string& key);

  /// A text that is no key, such as a filled part of one, ready for a label.
  std::string ForDisplay(std::string_view text) const;
  std::string FormatNumber(int number) const;
  bool IsArabic() const;
  bool UseHindu() const;
  /// Raised after the language changed; the texts then read anew.
  base::Event<>& OnLanguageChange() const;
  /// The language, for shaping text from outside (a player's name); keys are read through this road, not through it.
  /// Null without the application's texts.
  const presentation::ILocalizationController* Language() const { return _texts.get(); }

 private:
  std::shared_ptr<presentation::LocalizationControllerBase> _texts;
};

}  // namespace tessaly::tournaments
