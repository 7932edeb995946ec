#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/component.h"

namespace tessaly::engine {
class Image;
}

namespace tessaly::liveops {

class LiveOpsController;

/// The body of the finish popup: the event's icon, or the medals won.
class LiveOpsFinishLayoutBase : public engine::Component {
 public:
  virtual void Show(LiveOpsController& controller);
  virtual void Hide();
};

/// The event's icon, coloured with the event's two colours.
class LiveOpsFinishLayoutEventIcon final : public LiveOpsFinishLayoutBase {
 public:
  void Describe(base::Fields& fields) override;
  void Show(LiveOpsController& controller) override;

 private:
  bool _needSetBundleColors = true;
  base::Ref<engine::Image> _gradientBack;
  base::Ref<engine::Image> _gradientFront;
};

/// The medals the event gave: one in the gold place, two in bronze and silver, three in all three (bronze and silver
/// change places right to left).
///
///     - LiveOpsFinishLayoutMedals: {bronze: bronze, silver: silver, gold: gold}
class LiveOpsFinishLayoutMedals final : public LiveOpsFinishLayoutBase {
 public:
  void Describe(base::Fields& fields) override;
  void Show(LiveOpsController& controller) override;
  void Hide() override;
  /// `rightToLeft` swaps the first two.
  void ShowAwards(const std::vector<std::uint32_t>& awards, bool rightToLeft);

 private:
  bool _needSetAward = true;
  base::Ref<engine::Node> _bronze;
  base::Ref<engine::Node> _silver;
  base::Ref<engine::Node> _gold;
};

}  // namespace tessaly::liveops
