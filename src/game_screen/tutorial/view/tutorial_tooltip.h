#pragma once

#include "base/guard.h"
#include "game_screen/tutorial/view/tutorial_bubble.h"

namespace tessaly::game_screen {

/// Hangs beneath the counters and points at them. It keeps the width of its template.
class TutorialTooltip : public TutorialBubble {
 public:
  void SetContent(const std::string& text, base::Action onComplete);
  /// Call it before `SetContent`.
  virtual void SetBodyWidth(float /*countersBackWidth*/) {}

 private:
  virtual void FitHeight();
};

/// As wide as the plate behind the counters; its template's layout gives it a height.
class FlexibleTutorialTooltip final : public TutorialTooltip {
 public:
  void SetBodyWidth(float countersBackWidth) override;

 private:
  void FitHeight() override {}
};

}  // namespace tessaly::game_screen
