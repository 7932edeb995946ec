#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "presentation/text_helpers/outside_text.h"

namespace tessaly::engine {
class CanvasGroup;
class TextGraphic;
}  // namespace tessaly::engine

namespace tessaly::presentation {
class LocalizationControllerBase;
}

namespace tessaly::preparation_event {

/// The default widget's bar towards the next gift, with its text: the fill is `points / target` of the bar.
///
///     - EventPreparationWidgetProgress: {fadeGroup: ".", text: text, progressBar: bar, progress: bar/fill}
class EventPreparationWidgetProgress final : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;

  const base::Ref<engine::CanvasGroup>& FadeGroup() const { return _fadeGroup; }
  int Target() const { return _target; }
  /// The game's texts, whose language decides the digits of the text.
  void SetTexts(std::function<std::shared_ptr<presentation::LocalizationControllerBase>()> texts) {
    _texts = std::move(texts);
  }

  /// The text is the package's, filled in: it is shown as text from outside.
  void Configure(int points, int target, const presentation::OutsideText& text);
  /// The fill grows or shrinks to `points` of the present target over `duration`, then the text changes.
  engine::Tween GetSetProgressSequence(int points, float duration, presentation::OutsideText text);

 private:
  float FillWidth(int points) const;
  void ShowText(const presentation::OutsideText& text);
  void SetFillWidth(float width);

  base::Ref<engine::CanvasGroup> _fadeGroup;
  base::Ref<engine::TextGraphic> _text;
  base::Ref<engine::Node> _progressBar;
  base::Ref<engine::Node> _progress;
  int _target = 0;
  std::function<std::shared_ptr<presentation::LocalizationControllerBase>()> _texts;
};

}  // namespace tessaly::preparation_event
