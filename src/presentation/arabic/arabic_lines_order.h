#pragma once

#include <string>

#include "engine/scene/component.h"

namespace tessaly::engine {
class TextGraphic;
}

namespace tessaly::presentation {

/// Keeps a wrapped Arabic text that code composes (a formatted pattern, a date, a count) in reading order on the label
/// of its node, as `LocalizedLabelField` does for the text of a key: the lines are put in order once the label has a
/// width, and again whenever that width changes, from the text as it was before it was broken.
///
///     - ArabicLinesOrder
///     ...
///     lines->Show(texts.ForDisplay(base::Format(pattern, date)), texts.IsArabic());
class ArabicLinesOrder final : public engine::Component {
 public:
  /// `shown` is ready for display already (`ForDisplay`); its lines are ordered only when `isArabic`.
  void Show(std::string shown, bool isArabic);

 private:
  /// Widths closer than this count as equal.
  static constexpr float kWidthDelta = 0.1f;

  void OnEnable() override { OrderLines(); }
  void OnRectSizeChanged() override { OrderLines(); }
  void OrderLines();

  /// Empty unless the label shows Arabic.
  std::string _unbroken;
  float _orderedWidth = 0;
};

}  // namespace tessaly::presentation
