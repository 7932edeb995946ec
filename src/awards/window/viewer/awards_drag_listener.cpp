/*
 * Turns the pointer's position at the start and end of a drag into its travel since the press, and
 * raises that to the subscribers.
 */
#include "awards/window/viewer/awards_drag_listener.h"

#include <cmath>

#include "awards/core/awards_manager.h"
#include "awards/texts/award_texts.h"

namespace tessaly::awards {
namespace {

engine::Vec2 TravelOf(const engine::PointerEvent& event) {
  const auto manager = AwardsManager::Instance();
  const engine::Vec2 travel = event.position - event.pressPosition;
  // Both axes are negated: in Arabic a travel of (30, 4) goes out as (-30, -4).
  return manager && manager->Texts().IsArabic() ? -travel : travel;
}

}  // namespace

bool IsSideways(const engine::PointerEvent& event) {
  const engine::Vec2 travel = event.position - event.pressPosition;
  return std::abs(travel.x) > std::abs(travel.y);
}

void AwardsDragListener::OnBeginDrag(const engine::PointerEvent& event) {
  // Set before the event, whose subscribers may ask IsHorizontal.
  _isHorizontal = IsSideways(event);
  DragStarted.Raise(TravelOf(event));
}

void AwardsDragListener::OnEndDrag(const engine::PointerEvent& event) {
  DragEnded.Raise(TravelOf(event));
}

}  // namespace tessaly::awards
