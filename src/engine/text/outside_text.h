#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tessaly::engine {

/// Far more characters than any one line of any place can show, and few enough to lay out many times in a frame.
inline constexpr std::size_t kMostOutsideCharacters = 256;

/// Text that came from a server, a package or a player, made safe to lay out as plain text: malformed bytes read as
/// U+FFFD; line breaks and tabs become blanks; controls, format characters (among them the bidirectional embeddings,
/// overrides, isolates and marks, and the zero-width ones), other ignorable characters and noncharacters are dropped;
/// blanks at either end are trimmed. What is left beyond `mostCharacters` characters is cut off behind an ellipsis.
/// Tags stay as they are written: a label shows them as text once its markup is off.
std::string PlainOutsideText(std::string_view text, std::size_t mostCharacters = kMostOutsideCharacters);

}  // namespace tessaly::engine
