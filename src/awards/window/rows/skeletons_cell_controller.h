#pragma once

#include <vector>

#include "awards/window/rows/award_skeletons.h"
#include "engine/tween/tween.h"

namespace tessaly::awards {

enum class StubCellState { None = -1, Off, Loading, NoWifi };

/// What a cell shows in place of its picture: shining placeholders while it loads, still ones and an icon if it fails.
class SkeletonsCellController final : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;

  /// Takes the palette's colours.
  void Activate();
  void SetState(StubCellState state);

 private:
  void TurnOn();
  void TurnOff(bool fully);

  base::Ref<engine::Image> _noWifiIcon;
  std::vector<base::Ref<AwardSkeletonAbstract>> _skeletons;
  engine::Sequence _skeletonSequence;
  StubCellState _currentState = StubCellState::None;
};

}  // namespace tessaly::awards
