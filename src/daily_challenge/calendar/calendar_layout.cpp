/*
 * Works out gaps and positions for the calendar from measured sizes. One part spaces the days of a
 * month row, by the page's width on phones and by the settings on tablets. The other turns a
 * node's rect into viewport corners, and such corners into a placement on a canvas.
 */
#include "daily_challenge/calendar/calendar_layout.h"

#include <cmath>

#include "core/screen/screen_utils.h"
#include "daily_challenge/screens/serialized_values.h"
#include "engine/canvas/screen_camera.h"
#include "engine/layout/linear_layout_group.h"
#include "engine/scene/node.h"

namespace tessaly::daily_challenge {

void DailyChallengeCalendarLayoutGroupSpacesController::Describe(base::Fields& fields) {
  fields.Required("value", Value);
  fields.Optional("dayWidth", _dayWidth);
  fields.Optional("dayCount", _dayCount);
}

// With a width of 375, paddings of 16 and seven days of 34, 343 − 238 = 105 is left, and 105 / 7 −
// 1 gives a gap of 14. The division is by the days, not by the six gaps between them.
float DailyChallengeCalendarLayoutGroupSpacesController::PhoneSpacing(float width, float paddingLeft,
                                                                      float paddingRight, float dayWidth,
                                                                      int dayCount) {
  return (width - paddingLeft - paddingRight - dayWidth * static_cast<float>(dayCount)) / static_cast<float>(dayCount) -
         1;
}

void DailyChallengeCalendarLayoutGroupSpacesController::UpdateValue(float width) {
  const auto group = GetNode().GetComponent<engine::HorizontalLayoutGroup>();
  if (!group) return;
  // The phone's gap shares out the width that the padding leaves before the settings' padding is applied.
  const engine::Insets padding = group->Padding();
  const ui::LayoutGroupSettings settings = Value->Value();
  group->SetSpacing(core::ScreenUtils::IsTablet()
                        ? settings.spacing
                        : PhoneSpacing(width, padding.left, padding.right, _dayWidth, _dayCount));
  group->SetPadding(settings.padding);
  group->SetExpandsChildren(engine::Axis::Horizontal, settings.childForceExpandWidth);
  group->SetExpandsChildren(engine::Axis::Vertical, settings.childForceExpandHeight);
}

namespace DailyChallengeUiUtils {

// The middle of the two corners becomes the centre. On a 400 by 800 canvas, (0.25, 0.5) and (0.75,
// 0.7) give the position (0, 80) and the size 200 by 160. Mirrored corners have the right one
// first, hence the absolute values.
CanvasPlacement SetRectByCorners(const StarViewportCorners& corners, engine::Vec2 canvasSize) {
  const engine::Vec2 p = corners[0];
  const engine::Vec2 q = corners[1];
  return {{canvasSize.x * (p.x + q.x) / 2 - canvasSize.x / 2, canvasSize.y * (p.y + q.y) / 2 - canvasSize.y / 2},
          {std::abs(canvasSize.x * (q.x - p.x)), std::abs(canvasSize.y * (q.y - p.y))}};
}

StarViewportCorners GetRectCorners(const engine::Node& rect, bool isArabic) {
  const std::array<engine::Vec2, 4> world = rect.WorldCorners();
  // The first corner is the lower-left one, the third the upper-right one.
  StarViewportCorners corners{engine::ScreenCamera::WorldToViewport(world[0]),
                              engine::ScreenCamera::WorldToViewport(world[2])};
  if (isArabic)
    for (engine::Vec2& corner : corners) corner.x = 1 - corner.x;
  return corners;
}

}  // namespace DailyChallengeUiUtils

}  // namespace tessaly::daily_challenge
