/*
 * Writes colour and alpha tags and finds or replaces marked runs in a text. ReplaceMarkers calls
 * SplitMarked repeatedly, each time on what is left after the previous pair.
 */
#include "presentation/text_helpers/highlight_markup.h"

#include <algorithm>

#include "base/format.h"

namespace tessaly::presentation {

namespace {

int Byte(float channel) {
  // Clamping first keeps the result within 0 to 255, so it fits two hex digits; 0.5 gives 127,
  // written 7F.
  return static_cast<int>(std::clamp(channel, 0.0f, 1.0f) * 255);
}

std::string Opening(std::string_view marker) {
  return "<" + std::string(marker) + ">";
}

std::string Closing(std::string_view marker) {
  return "</" + std::string(marker) + ">";
}

}  // namespace

std::string ColorTag(engine::Color color) {
  return base::Format("<color=#{0:X2}{1:X2}{2:X2}>", Byte(color.r), Byte(color.g), Byte(color.b));
}

std::string AlphaTag(float alpha) {
  return base::Format("<alpha=#{0:X2}>", Byte(alpha));
}

std::optional<MarkedText> SplitMarked(std::string_view text, std::string_view marker) {
  const std::string opening = Opening(marker), closing = Closing(marker);
  const std::size_t start = text.find(opening);
  if (start == std::string_view::npos) return std::nullopt;
  // The search starts past the opening marker, so a closing marker that stands before it is not
  // taken as its partner.
  const std::size_t end = text.find(closing, start + opening.size());
  if (end == std::string_view::npos) return std::nullopt;
  return MarkedText{std::string(text.substr(0, start)),
                    std::string(text.substr(start + opening.size(), end - start - opening.size())),
                    std::string(text.substr(end + closing.size()))};
}

std::string ReplaceMarkers(std::string_view text, std::string_view marker, std::string_view open,
                           std::string_view close) {
  std::string result;
  std::string_view rest = text;
  // The pieces are copies, so only the length of the last one is used to move the view forward.
  // Each pass removes at least one pair, which ends the loop.
  while (const std::optional<MarkedText> pair = SplitMarked(rest, marker)) {
    result += pair->before;
    result += open;
    result += pair->inside;
    result += close;
    // What follows the pair may hold further pairs.
    rest = rest.substr(rest.size() - pair->after.size());
  }
  return result + std::string(rest);
}

}  // namespace tessaly::presentation
