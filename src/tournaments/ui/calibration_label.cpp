#include "tournaments/ui/calibration_label.h"

#include "base/format.h"
#include "base/strings.h"
#include "base/unicode.h"
#include "engine/text/markup.h"
#include "presentation/text_helpers/highlight_markup.h"

namespace tessaly::tournaments {

namespace {

constexpr std::string_view kMarker = "c_desc_h";

/// The text with its marked run and no other tag: the label reads tags, and what the bundle writes in angle brackets is
/// obeyed nowhere but in the run that the screen colours. A tag that the label knows is taken out, and anything else
/// in angle brackets stays as text.
std::string WithOnlyTheMarkedRun(std::string_view text) {
  constexpr std::string_view kOpen = "\uE000", kClose = "\uE001";
  const std::string untagged =
      base::ToUtf8(engine::ParseMarkup(presentation::ReplaceMarkers(text, kMarker, kOpen, kClose)).characters);
  return base::ReplaceAll(base::ReplaceAll(untagged, kOpen, "<c_desc_h>"), kClose, "</c_desc_h>");
}

}  // namespace

std::string CalibrationLabelText(std::string_view written, int count, const CalibrationLabelStyle& style) {
  const std::string text = WithOnlyTheMarkedRun(written);
  const std::string colorTag = presentation::ColorTag(style.highlight);
  const std::string alphaTag = presentation::AlphaTag(style.descriptionAlpha);
  const auto shown = [&](std::string_view part) {
    const std::string filled = count == 1 ? std::string(part) : base::Format(part, count);
    return style.shaper ? style.shaper(filled) : filled;
  };
  const auto marked = presentation::SplitMarked(text, kMarker);
  if (!marked) return alphaTag + shown(text);
  if (style.rightToLeft) return alphaTag + shown(marked->before) + "\n" + colorTag + shown(marked->inside) + "</color>";
  return alphaTag + shown(marked->before) + colorTag + shown(marked->inside) + "</color>" + alphaTag +
         shown(marked->after);
}

}  // namespace tessaly::tournaments
