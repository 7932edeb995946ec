#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace tessaly::engine {
class TextGraphic;
}  // namespace tessaly::engine

namespace tessaly::presentation {

class ILocalizationController;

/// Text that came from a server, a package or a player: a title, a name, a package's translation. It has no road to a
/// label but `ShowOutsideText`, which makes it plain, cuts it to the label's place and shapes it by its own script, so
/// that no screen can set it on a label as it came.
class OutsideText {
 public:
  OutsideText() = default;
  explicit OutsideText(std::string text) : _text(std::move(text)) {}

  /// As it came, for what is never shown as it stands: comparisons, reports, formats filled before it is shown.
  const std::string& AsReceived() const { return _text; }
  bool IsEmpty() const { return _text.empty(); }
  bool operator==(const OutsideText&) const = default;

 private:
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
/// paragraph: its line breaks stay, it is laid out from the right when its first letter reads that way, so that its
/// lines wrap in reading order at any width, and a label whose overflow shows an ellipsis shows it at the text's end.
/// Its length is bounded by `engine::kMostOutsideParagraphCharacters`. A label that
/// does not wrap shows one line (`FitOutsideText`), which is not cut to a box that a layout makes to its text (a size
/// fitter on it, a row that sizes it): `engine::PlainOutsideText` bounds that one. The label keeps the text
/// (`OutsideTextLabel`), and a line is cut again whenever its box or its font changes.
void ShowOutsideText(engine::TextGraphic& label, const OutsideText& text, const ILocalizationController* texts);
/// The same for a text that a record holds as it came, such as a player's name.
void ShowOutsideText(engine::TextGraphic& label, std::string_view text, const ILocalizationController* texts);

}  // namespace tessaly::presentation
