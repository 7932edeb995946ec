#include "tournaments/ui/calibration_label.h"

#include "base/format.h"
#include "presentation/text_helpers/highlight_markup.h"

namespace tessaly::tournaments {

namespace {
constexpr std::string_view kMarker = "c_desc_h";
}

std::string CalibrationLabelText(std::string_view text, int count, const CalibrationLabelStyle& style) {
  const std::string colorTag = presentation::ColorTag(style.highlight);
  const std::string alphaTag = presentation::AlphaTag(style.descriptionAlpha);
  const auto fill = [count](std::string_view pattern) {
    return count == 1 ? std::string(pattern) : base::Format(pattern, count);
  };
  std::string shown;
  if (!style.rightToLeftShaper) {
    shown = fill(presentation::ReplaceMarkers(text, kMarker, colorTag, "</color>" + alphaTag));
  } else if (const auto marked = presentation::SplitMarked(text, kMarker)) {
    shown = style.rightToLeftShaper(marked->before) + "\n" + colorTag + fill(style.rightToLeftShaper(marked->inside)) +
            "</color>";
  } else {
    shown = std::string(text);
  }
  return alphaTag + shown;
}

}  // namespace tessaly::tournaments
