#pragma once

#include <array>

#include "base/ref.h"
#include "daily_challenge/daily_challenge_windows.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace tessaly::engine {
class HorizontalLayoutGroup;
class Node;
}  // namespace tessaly::engine

namespace tessaly::daily_challenge {

class SerializedLayoutGroupSettings;

/// The gaps of one row of a month page: on phones the seven days share the page's width, on tablets the gap is the
/// settings' own. The settings also give the row's padding and expansion.
class DailyChallengeCalendarLayoutGroupSpacesController final : public engine::Component {
 public:
  base::Ref<SerializedLayoutGroupSettings> Value;

  void Describe(base::Fields& fields) override;
  /// With the page's width.
  void UpdateValue(float width);

  /// What `UpdateValue` gives on a phone.
  static float PhoneSpacing(float width, float paddingLeft, float paddingRight, float dayWidth, int dayCount);

 private:
  float _dayWidth = 34;
  int _dayCount = 7;
};

/// Where a rect of the root canvas is for two viewport corners, and the corners of a rect.
namespace DailyChallengeUiUtils {

struct CanvasPlacement {
  /// From the canvas's centre.
  engine::Vec2 AnchoredPosition;
  engine::Vec2 SizeDelta;
};

CanvasPlacement SetRectByCorners(const StarViewportCorners& corners, engine::Vec2 canvasSize);
/// Lower-left and upper-right; for Arabic each x becomes 1 − x, as the windows are mirrored.
StarViewportCorners GetRectCorners(const engine::Node& rect, bool isArabic);

}  // namespace DailyChallengeUiUtils

}  // namespace tessaly::daily_challenge
