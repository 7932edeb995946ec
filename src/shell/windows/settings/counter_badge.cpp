/*
 * Shows a count in a badge sized to its text, and does nothing when the count is unchanged.
 */
#include "shell/windows/settings/counter_badge.h"

#include <algorithm>
#include <utility>

#include "engine/scene/node.h"
#include "engine/text/label.h"

namespace tessaly::shell {

void CounterBadge::Describe(base::Fields& fields) {
  fields.Required("counterText", _counterText);
  fields.Required("counterBadge", _counterBadge);
  fields.Optional("horizontalPaddings", _horizontalPaddings);
  fields.Optional("minSize", _minSize);
}

void CounterBadge::SetValue(int value) {
  // The cache starts at -1, so a first value of 0 still gets through and hides the badge.
  if (std::exchange(_countCache, value) == value) return;
  _counterBadge->SetActive(value > 0);
  _counterText->SetText(value > 0 ? std::to_string(value) : "");
  // With the default sizes, text 5 wide gives 17, raised to 20; text 14 wide gives 26.
  const float width = std::max(_counterText->PreferredWidth() + 2 * _horizontalPaddings, _minSize);
  _counterBadge->SetSize(engine::Axis::Horizontal, width);
}

}  // namespace tessaly::shell
