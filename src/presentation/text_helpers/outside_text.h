#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "base/format.h"

namespace tessaly::engine {
class TextGraphic;
}  // namespace tessaly::engine

namespace tessaly::preparation_event {
class EventPreparationTimerFormatter;
}  // namespace tessaly::preparation_event
namespace tessaly::tournaments {
class TournamentsTexts;
}  // namespace tessaly::tournaments

namespace tessaly::presentation {

class ILocalizationController;
class LocalizationControllerBase;

/// What may read a text from outside as it came though no `ShowOutsideText` shows it: a countdown's pattern and unit
/// words from a package, which the countdown fills afresh each second, and the tournaments' calibration description,
/// whose marked run is coloured. Each such reader is named here, so that a new road around `ShowOutsideText` is one
/// that a review of this file sees.
class OutsideTextReader {
  friend class preparation_event::EventPreparationTimerFormatter;
  friend class tournaments::TournamentsTexts;
  OutsideTextReader() = default;
};

/// Text that came from a server, a package or a player: a title, a name, a package's translation. It has no road to a
/// label but `ShowOutsideText`, which makes it plain, cuts it to the label's place and shapes it by its own script, so
/// that no screen can set it on a label as it came. Nothing turns it back into a plain string: it is filled, cleaned
/// and compared as a text from outside, and what comes of that is one still.
class OutsideText {
 public:
  OutsideText() = default;
  explicit OutsideText(std::string text) : _text(std::move(text)) {}

  bool IsEmpty() const { return _text.empty(); }
  bool operator==(const OutsideText&) const = default;
  /// Whether it came exactly as `text`, such as a value that a test served.
  bool Is(std::string_view text) const { return _text == text; }
  bool Contains(std::string_view part) const { return _text.find(part) != std::string::npos; }

  /// The text as a pattern, "{0}" and the rest filled with `args`, as the package writes it: the values stand where
  /// its language puts them, and they are shaped with it when it is shown.
  template <class... Args>
  OutsideText Format(const Args&... args) const {
    return OutsideText(base::Format(_text, args...));
  }
  /// As it came, for a reader named by `OutsideTextReader` alone.
  const std::string& AsReceived(OutsideTextReader) const { return _text; }
  /// With each pair of markers such as "<c_desc_h>" and "</c_desc_h>" taken out, their run kept.
  OutsideText WithoutMarkers(std::string_view marker) const;

 private:
  friend void ShowOutsideText(engine::TextGraphic& label, const OutsideText& text,
                              const ILocalizationController* texts);

  std::string _text;
};

/// Text from outside, plain and cut already, as a label shows it in any language: joined and ordered by its own
/// script, so that an Arabic name reads from the right in an English interface too, with digits as the language of
/// `texts` writes them (Western without one).
std::string ShapeOutsideText(std::string_view text, const ILocalizationController* texts);
/// The same, with Eastern Arabic digits when asked.
std::string ShapeOutsideText(std::string_view text, bool useHinduDigits);

/// Such a text (a name, a title) as one line of `label` shows it: made plain (`engine::PlainOutsideText`), cut in
/// reading order to what the label's box holds at its smallest size, with an ellipsis at its end, and shaped
/// (`ShapeOutsideText`). The box is read as it is now: a label of no width yet gets the plain text, shaped, which its
/// own overflow mode then cuts.
std::string FitOutsideText(const engine::TextGraphic& label, std::string_view text,
                           const ILocalizationController* texts);
std::string FitOutsideText(const engine::TextGraphic& label, std::string_view text, bool useHinduDigits);

/// Shows such a text on `label`, with its markup off, so that no tag in it is obeyed, in the font of its language, in
/// whatever script it is written: the fonts fall back on faces that have its letters. On a label that wraps it is a
/// paragraph: its line breaks stay, its lines are broken in reading order at any width, and each is then ordered by
/// its scripts in the way of its paragraph's first letter that has one. Unless a layout makes the box to the text's
/// height, it keeps the lines that the box holds, whatever the label's own overflow, and ends the last with an
/// ellipsis at the text's end. Its length is bounded by `engine::kMostOutsideParagraphCharacters`. A label that
/// does not wrap shows one line (`FitOutsideText`), which is not cut to a box that a layout makes to its text (a size
/// fitter on it, a row that sizes it): `engine::PlainOutsideText` bounds that one. The label keeps the text
/// (`OutsideTextLabel`), and a line is cut again whenever its box or its font changes.
void ShowOutsideText(engine::TextGraphic& label, const OutsideText& text, const ILocalizationController* texts);
/// The same for a text that a record holds as it came, such as a player's name.
void ShowOutsideText(engine::TextGraphic& label, std::string_view text, const ILocalizationController* texts);
/// The label shows a text of the application's own again, which its own setter sets: what `ShowOutsideText` kept of
/// the text from outside is let go, so that it does not come back when the box changes, and the label's markup is as
/// it was before it. A label that never showed one is left as it is.
void ReleaseOutsideText(engine::TextGraphic& label);
/// The text of `key` on a label that code fills: one that comes from outside
/// (`LocalizationControllerBase::OutsideTextOf`) through `ShowOutsideText`, one of the application's own set as it is
/// shown (`ForDisplay`) after `ReleaseOutsideText`.
void ShowTextOfKey(engine::TextGraphic& label, const LocalizationControllerBase& texts, std::string_view key);
/// Whether `label` shows a text from outside now, which keeps its own line order.
bool ShowsOutsideText(const engine::TextGraphic& label);

}  // namespace tessaly::presentation
