#pragma once

#include <memory>
#include <string>

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "ui/screen/orientation.h"

namespace tessaly::engine {
class Button;
class Label;
}  // namespace tessaly::engine

namespace tessaly::game_screen {

class AnalyticsManager;
class TessalyLocalizationController;
class TooltipConfig;

enum class TooltipType { SumbitNotWord, SumbitExisting, SumbitZeroLength, Tile_Full };

/// The bubble that says why a word or a tile was refused. It closes at a tap anywhere, or by itself.
class Tooltip final : public engine::Component {
 public:
  static constexpr float kDuration = 3;

  void Describe(base::Fields& fields) override;

  void Init(std::shared_ptr<AnalyticsManager> analyticsManager);
  /// The arrow points down at `position`, a world point.
  void Show(TooltipType tooltipType, engine::Vec2 position);
  bool IsShown() const;
  void OnClose();
  void OnOrientationChanged(ui::ZorScreenOrientation /*orientation*/) { OnClose(); }

 private:
  void OnCreate() override;
  void SetShown(bool isShown);
  void FillBubble(std::string text, float width);

  base::Ref<engine::Node> _container;
  base::Ref<engine::Label> _text;
  /// Has the tip of the arrow at its origin.
  base::Ref<engine::Node> _transform;
  base::Ref<engine::Button> _button;
  float _textMargin = 12;
  base::Ref<TooltipConfig> _sumbitTooltipConfig;
  base::Ref<TooltipConfig> _tileTooltipConfig;

  engine::Tween _closeTween;
  std::shared_ptr<TessalyLocalizationController> _localizationController;
  std::shared_ptr<AnalyticsManager> _analyticsManager;
};

}  // namespace tessaly::game_screen
