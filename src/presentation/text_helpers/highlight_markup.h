#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/math/color.h"

namespace tessaly::presentation {

/// "<color=#RRGGBB>" with each channel times 255, truncated: the tag with which a label colours a run.
std::string ColorTag(engine::Color color);
/// "<alpha=#AA>", likewise.
std::string AlphaTag(float alpha);

/// A translation with one run between a pair of markers such as "<c_desc_h>" and "</c_desc_h>".
struct MarkedText {
  std::string before, inside, after;
};

/// `marker` is the bare name, "c_desc_h". None unless the opening marker comes first and the closing one after it.
std::optional<MarkedText> SplitMarked(std::string_view text, std::string_view marker);

/// Every marker pair turned into `open` and `close`, such as `ColorTag(colour)` and "</color>". A text without the
/// markers stays as it is; a marker without its partner is left in place, where a label shows it.
std::string ReplaceMarkers(std::string_view text, std::string_view marker, std::string_view open,
                           std::string_view close);

}  // namespace tessaly::presentation
