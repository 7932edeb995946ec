#pragma once

#include "game_screen/counters/counters_view.h"

namespace tessaly::engine {
class Label;
}

namespace tessaly::game_screen {

class FinishAnimation;

/// The panel of a match without a target score. A count stands between the scores, and gives way to the verdict.
class VerdictCountersView : public CountersView {
 public:
  void Describe(base::Fields& fields) override;
  void PlayFinishAnimation(int playerScore, int opponentScore, bool isAnimated, int answerLetterCounts) override;

 private:
  base::Ref<engine::Label> _finishText;
  base::Ref<FinishAnimation> _finishAnimation;
};

}  // namespace tessaly::game_screen
