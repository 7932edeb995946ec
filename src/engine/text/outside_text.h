#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tessaly::engine {

/// Far more characters than any one line of any place can show, and few enough to lay out many times in a frame.
inline constexpr std::size_t kMostOutsideCharacters = 256;
/// The same for a place of several lines, a popup's message.
inline constexpr std::size_t kMostOutsideParagraphCharacters = 4096;

/// Whether the line breaks of a text from outside stay, for a place of several lines, or become blanks.
enum class OutsideLineBreaks { Joined, Kept };

/// Text that came from a server, a package or a player, made safe to lay out as plain text: malformed bytes read as
/// U+FFFD; line breaks and tabs become blanks; controls, format characters (among them the bidirectional embeddings,
/// overrides, isolates and marks, and the zero-width ones), other ignorable characters and noncharacters are dropped;
/// blanks at either end are trimmed. What is left beyond `mostCharacters` characters is cut off behind an ellipsis.
/// Tags stay as they are written: a label shows them as text once its markup is off. Kept line breaks are line feeds,
/// without blanks around them, and at most two in a row, so that a paragraph may end with an empty line.
std::string PlainOutsideText(std::string_view text, std::size_t mostCharacters = kMostOutsideCharacters,
                             OutsideLineBreaks breaks = OutsideLineBreaks::Joined);

}  // namespace tessaly::engine
