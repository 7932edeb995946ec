#pragma once

#include "engine/scene/component.h"

namespace tessaly::engine {
class Label;
class LayoutElement;
}  // namespace tessaly::engine

namespace tessaly::tournaments {

/// Keeps the round banner's timer to `maxSize` units: past that width its text shrinks to fit. It sits on the timer's
/// root, whose width follows its text.
///
///     - TournamentBannerTimerSizeFitter: {maxSize: 110, rootLayoutElement: ".", text: text}
class TournamentBannerTimerSizeFitter final : public engine::Component {
 public:
  /// Widths closer than this to the last one seen change nothing.
  static constexpr float _deltaForApplying = 1;

  void Describe(base::Fields& fields) override;
  /// Lets the timer take its text's width again, as for a new text.
  void Apply();

 protected:
  void OnRectSizeChanged() override;

 private:
  float _maxSize = 0;
  base::Ref<engine::LayoutElement> _rootLayoutElement;
  base::Ref<engine::Label> _text;
  float _lastWidth = -1;
};

}  // namespace tessaly::tournaments
