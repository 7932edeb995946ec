#pragma once

#include <string>
#include <string_view>

namespace tessaly::engine {
class TextGraphic;
}  // namespace tessaly::engine

namespace tessaly::presentation {

class ILocalizationController;

/// Text from a server, a package or a player, plain and cut already, as a label shows it in any language: joined and
/// ordered by its own script, so that an Arabic name reads from the right in an English interface too, with digits as
/// the language of `texts` writes them (Western without one).
std::string ShapeOutsideText(std::string_view text, const ILocalizationController* texts);

/// Such a text (a name, a title) as one line of `label` shows it: made plain (`engine::PlainOutsideText`), cut in
/// reading order to what the label's box holds at its smallest size, with an ellipsis at its end, and shaped
/// (`ShapeOutsideText`). The box is read as it is now: a label of no width yet gets the plain text, shaped, which its
/// own overflow mode then cuts.
std::string FitOutsideText(const engine::TextGraphic& label, std::string_view text,
                           const ILocalizationController* texts);

/// Shows such a text on `label`, with its markup off, so that no tag in it is obeyed, in the font of its language.
void ShowOutsideText(engine::TextGraphic& label, std::string_view text, const ILocalizationController* texts);

}  // namespace tessaly::presentation
