#pragma once

#include <string>
#include <string_view>

namespace tessaly::engine {
class TextGraphic;
}  // namespace tessaly::engine

namespace tessaly::presentation {

class ILocalizationController;

/// Text from a server, a package or a player (a name, a title) as one line of `label` shows it: made plain
/// (`engine::PlainOutsideText`), cut in reading order to what the label's box holds at its smallest size, with an
/// ellipsis, and made ready for display in the language of `texts` when one is given. The box is read as it is now: a
/// label of no width yet gets the plain text, which its own overflow mode then cuts.
std::string FitOutsideText(const engine::TextGraphic& label, std::string_view text,
                           const ILocalizationController* texts);

/// Shows such a text on `label`, with its markup off, so that no tag in it is obeyed.
void ShowOutsideText(engine::TextGraphic& label, std::string_view text, const ILocalizationController* texts);

}  // namespace tessaly::presentation
