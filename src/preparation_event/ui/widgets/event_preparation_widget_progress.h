#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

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
  /// The game's texts, whose language decides the order of a wrapped text's lines.
  void SetTexts(std::function<std::shared_ptr<presentation::LocalizationControllerBase>()> texts) {
    _texts = std::move(texts);
  }

  void Configure(int points, int target, const std::string& text);
  /// The fill grows or shrinks to `points` of the present target over `duration`, then the text changes.
  engine::Tween GetSetProgressSequence(int points, float duration, std::string text);

 private:
  float FillWidth(int points) const;
  void ShowText(const std::string& text);
  void SetFillWidth(float width);

  base::Ref<engine::CanvasGroup> _fadeGroup;
  base::Ref<engine::TextGraphic> _text;
  base::Ref<engine::Node> _progressBar;
  base::Ref<engine::Node> _progress;
  int _target = 0;
  std::function<std::shared_ptr<presentation::LocalizationControllerBase>()> _texts;
};

}  // namespace tessaly::preparation_event
