#pragma once

#include <cstdint>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace tessaly::engine {
class CanvasGroup;
class Label;
}  // namespace tessaly::engine

namespace tessaly::liveops {

/// A postcard's count of the pieces found, "3/9", on a pill below the card.
///
///     - PostcardStageCounter: {levelsCountPanel: pill, levelsCount: pill/text, counterCanvasGroup: .}
class PostcardStageCounter final : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;

  /// Shows the panel with `solved` of `total`.
  void Activate(std::int32_t solved, std::int32_t total);
  void SetActiveState(bool active);
  void SetupCountProgress(std::int32_t count, std::int32_t total);
  void SetupAlphaToCounter(bool shown, bool animated);

 private:
  void OnDestroy() override { _tween.Kill(); }

  base::Ref<engine::Node> levelsCountPanel;
  base::Ref<engine::Label> levelsCount;
  base::Ref<engine::CanvasGroup> _counterCanvasGroup;
  engine::Tween _tween;
};

}  // namespace tessaly::liveops
