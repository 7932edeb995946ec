#include "tournaments/ui/name_truncation.h"

#include "base/unicode.h"

namespace tessaly::tournaments {

int TextWidth(std::string_view text, const CharacterAdvance& advance) {
  int width = 0;
  for (std::size_t offset = 0; offset < text.size();) width += advance(base::NextCharacter(text, offset));
  return width;
}

std::string TrunkedText(std::string_view text, std::string_view postfix, float maxWidth,
                        const CharacterAdvance& advance) {
  if (static_cast<float>(TextWidth(text, advance)) <= maxWidth) return std::string(text);
  float width = static_cast<float>(TextWidth(postfix, advance));
  for (std::size_t offset = 0; offset < text.size();) {
    const std::size_t start = offset;
    width += static_cast<float>(advance(base::NextCharacter(text, offset)));
    if (width >= maxWidth) return std::string(text.substr(0, start)) + std::string(postfix);
  }
  return std::string(text) + std::string(postfix);
}

}  // namespace tessaly::tournaments
