/*
 * Caps a timer's width: `Apply` frees the text to its natural width, and the resize that follows
 * turns on auto-sizing and pins the width once it passes `_maxSize`.
 */
#include "tournaments/ui/banner/tournament_banner_timer_size_fitter.h"

#include <cmath>

#include "base/fields.h"
#include "engine/layout/layout_element_component.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"

namespace tessaly::tournaments {

void TournamentBannerTimerSizeFitter::Describe(base::Fields& fields) {
  Component::Describe(fields);
  fields.Required("maxSize", _maxSize);
  fields.Required("rootLayoutElement", _rootLayoutElement);
  fields.Required("text", _text);
}

void TournamentBannerTimerSizeFitter::Apply() {
  _text->SetAutoSized(false);
  _rootLayoutElement->SetPreferredWidth(-1);
}

void TournamentBannerTimerSizeFitter::OnRectSizeChanged() {
  const float width = GetNode().LocalRect().width;
  if (std::abs(width - _lastWidth) <= _deltaForApplying) return;
  _lastWidth = width;
  // With a maximum of 110, a width of 140 is pinned to 110; the resize to 110 then stops here, so
  // the cap stays.
  if (width <= _maxSize) return;
  _text->SetAutoSized(true);
  _rootLayoutElement->SetPreferredWidth(_maxSize);
}

}  // namespace tessaly::tournaments
