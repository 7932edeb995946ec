#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace tessaly::tournaments {

/// The integer advance of one character in the name's font and size.
using CharacterAdvance = std::function<int(char32_t character)>;

/// The sum of the advances of the text's characters; 0 for an empty text.
int TextWidth(std::string_view text, const CharacterAdvance& advance);

/// A leaderboard name cut to fit `maxWidth` with `postfix` ("...") behind it: unchanged when it fits; otherwise the
/// characters before the first one whose advance brings the postfix's width plus the run to `maxWidth` or more.
/// Characters are whole code points, so a name in any script is never cut inside one.
std::string TrunkedText(std::string_view text, std::string_view postfix, float maxWidth,
                        const CharacterAdvance& advance);

}  // namespace tessaly::tournaments
