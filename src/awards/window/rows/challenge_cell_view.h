#pragma once

#include "awards/window/rows/awards_cell_abstract.h"
#include "engine/math/vector.h"

namespace tessaly::engine {
class Button;
class Label;
}  // namespace tessaly::engine

namespace tessaly::awards {

class AwardsProgressBar;

/// A month's cup: tinted over a bar until it is won, then with a badge. A click opens that month's calendar.
class ChallengeCellView final : public AwardsCellAbstract {
 public:
  void Describe(base::Fields& fields) override;

 private:
  void OnCreate() override;
  void Fill() override;
  void AfterSetSprite() override;
  void HideDetails() override;
  void OnClick();
  const AwardChallengeModel& Cup() const { return static_cast<const AwardChallengeModel&>(*Award()); }

  base::Ref<engine::Label> _textTitle;
  base::Ref<AwardsProgressBar> _progressBar;
  base::Ref<engine::Label> _textProgress;
  base::Ref<engine::Node> _progressGO;
  base::Ref<engine::Image> _completedIcon;
  base::Ref<engine::Image> _completedIconMark;
  base::Ref<engine::Button> _button;
  /// The two places of the progress text.
  engine::Vec2 _anchoredPosInProgress{0, -46};
  engine::Vec2 _anchoredPosDone{0, -24};
};

}  // namespace tessaly::awards
