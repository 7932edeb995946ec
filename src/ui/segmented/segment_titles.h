#pragma once

#include <string>
#include <variant>

#include "base/fields.h"
#include "engine/math/color.h"
#include "engine/tween/tween.h"
#include "presentation/text_helpers/outside_text.h"

namespace tessaly::engine {
class Label;
}

namespace tessaly::ui {

/// A segment's title: a text of the application's own, ready for a label, or one from outside, which its labels show
/// shaped and cut by its own script in the application's language.
using SegmentTitle = std::variant<std::string, presentation::OutsideText>;

/// A segment's title in its two styles, laid over each other, and the cross-fade between them.
class SegmentTitles {
 public:
  /// Lists `selectedText` and `deselectedText` among the fields of the segment.
  void Describe(base::Fields& fields);

  /// Stops any fade and shows one style. The labels' present alphas become those that later fades end at.
  void Reset(bool isSelected);
  void SetColors(engine::Color selected, engine::Color deselected);
  void SetText(const SegmentTitle& text);
  /// Switches both labels off, until the next `Reset`.
  void Hide();

  bool IsSelected() const { return _selectionIsOn; }
  /// Both stop a running fade where it is.
  void Show(bool isSelected);
  void Fade(bool isSelected, float duration, engine::Ease ease);
  void CompleteFade() { _sequence.Complete(); }

 private:
  base::Ref<engine::Label> _selectedText;
  base::Ref<engine::Label> _deselectedText;
  bool _selectionIsOn = false;
  float _selectionAlpha = 1;
  float _deselectionAlpha = 1;
  engine::Tween _sequence;
};

}  // namespace tessaly::ui
