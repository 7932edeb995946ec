#pragma once

#include <string>

namespace tessaly::engine {
class Label;
}

namespace tessaly::prompts {

/// Shows a text that is shaped already, so that the label can be measured at once: it gets the language's font and,
/// if it wraps, the line order of Arabic at its present width.
void SetPopupText(engine::Label& label, std::string text);

}  // namespace tessaly::prompts
