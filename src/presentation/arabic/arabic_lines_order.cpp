/*
 * Keeps the unbroken text beside the label, so that each new width breaks it afresh instead of
 * reordering lines already put in order.
 */
#include "presentation/arabic/arabic_lines_order.h"

#include <cmath>

#include "engine/scene/node.h"
#include "engine/text/text_graphic.h"
#include "presentation/arabic/text_label_ext.h"

namespace tessaly::presentation {

void ArabicLinesOrder::Show(std::string shown, bool isArabic) {
  const base::Ref<engine::TextGraphic> label = GetNode().GetComponent<engine::TextGraphic>();
  if (!label) return;
  label->SetText(shown);
  _unbroken = isArabic ? std::move(shown) : std::string();
  // Zero matches no usable width, so a new text is ordered even at the width of the last one.
  _orderedWidth = 0;
  OrderLines();
}

void ArabicLinesOrder::OrderLines() {
  const base::Ref<engine::TextGraphic> label = GetNode().GetComponent<engine::TextGraphic>();
  const float width = GetNode().Size().x;
  if (_unbroken.empty() || !label || width <= kWidthDelta || std::abs(width - _orderedWidth) <= kWidthDelta) return;
  _orderedWidth = width;
  TextLabelExt::FixArabicLines(*label, true, _unbroken);
}

}  // namespace tessaly::presentation
