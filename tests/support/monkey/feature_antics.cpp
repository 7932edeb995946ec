/*
 * Turns what is on screen and on the calendar into random inputs for the timed features. The two
 * swipes look for something that can be dragged and return without an input when there is nothing;
 * otherwise they share one drag helper, which plays the gesture frame by frame. The clock jump
 * collects the ends that lie ahead, picks one and sets the wall clock beyond it. Choices come from
 * the monkey's dice, so adding, dropping or reordering a roll changes what a given seed plays.
 */
#include "support/monkey/feature_antics.h"

#include <chrono>

#include "core/utils/z_time.h"
#include "engine/canvas/screen_camera.h"
#include "engine/device/device.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/scroll_view.h"
#include "liveops/core/live_ops_controller.h"
#include "liveops/model/live_ops_event.h"
#include "preparation_event/controller/event_preparation_controller.h"
#include "preparation_event/event/preparation_event.h"
#include "preparation_event/event/strategies.h"
#include "preparation_event/sub_controllers/sub_controller_processor.h"
#include "support/app/feature_controllers.h"
#include "support/engine/pointer.h"
#include "support/monkey/monkey.h"
#include "support/monkey/screen.h"
#include "tournaments/tournament_event.h"
#include "tournaments/tournaments_controller.h"

namespace tessaly::test {
namespace {

using namespace engine;

/// Within the two days in which a feature still tells how it ended, or past them.
constexpr std::array kPastEndSeconds = {30.0, 3600.0, 49 * 3600.0};

// Counts as one input, since only the start is noted. The moves are spread over six frames, so a
// drag by 60 pixels is seen at 10, 20 and so on up to 60. `Post` remembers the last move, which is
// where `LetGo` then releases.
void DragFrom(Monkey& monkey, Vec2 from, Vec2 by, const std::string& what) {
  monkey.Note("swipe " + what);
  monkey.Post(PointerPressed{from});
  monkey.Frame();
  constexpr int kSteps = 6;
  for (int step = 1; step <= kSteps; ++step) {
    monkey.Post(PointerMoved{from + by * (static_cast<float>(step) / kSteps)});
    monkey.Frame();
  }
  monkey.LetGo();
  monkey.Wait(monkey.Dice().Range(0.1f, 1.0f));
}

/// The middle of a node that lies on screen and would take a tap there.
bool IsInView(const Node& node) {
  const Vec2 centre = ScreenCenter(node);
  const Vec2 screen = Device::ScreenSize();
  return centre.x > 0 && centre.y > 0 && centre.x < screen.x && centre.y < screen.y && IsReachable(node);
}

/// Every end that a player could see coming, from what the game shows.
struct End {
  // Holds a bare pointer, so give it string literals, as `UpcomingEnds` does.
  const char* what;
  base::DateTime at;
};

/// Every end that a player could see coming, from what the game shows.
std::vector<End> UpcomingEnds() {
  const base::DateTime now = core::ZTime::UtcNow();
  const base::DateTime month(now.Year(), now.Month(), 1, 0, 0, 0, base::DateTimeKind::Utc);
  // Midnight UTC on the first of the next month: in a February of 28 days, 1 February plus 28 days
  // is 1 March. This entry is there whatever features exist, so the list is never empty and `Pick`
  // has something to choose from.
  std::vector<End> ends = {{"the month", month.AddDays(base::DateTime::DaysInMonth(now.Year(), now.Month()))}};
  if (const auto* tournaments = tournaments::TournamentsController::Instance()) {
    if (const auto* tournament = tournaments->CurrentTournament()) {
      ends.push_back({"the tournament", base::DateTime::FromUnixSeconds(tournament->FinishDate())});
    }
  }
  const liveops::LiveOpsController* liveOps = TryLiveOps();
  if (const liveops::LiveOpsEvent* event = liveOps ? liveOps->CurrentEvent() : nullptr)
    ends.push_back({"the live-ops event", event->FinishDate()});
  // The preparation event's edition ends, then its extra time, then it lingers two days (and the extra time again).
  if (const auto* preparation = preparation_event::EventPreparationController::Instance()) {
    for (const auto& event : preparation->Processor().Events()) {
      const preparation_event::BaseFinishEventStrategy& finish = event->FinishEventStrategy();
      // A finish time of 0 skips the whole event, or its extra time alone would be offered as an
      // end.
      if (finish.FinishTime() == 0) continue;
      // The event counts in seconds of its own clock: what matters is how far ahead each end lies.
      const std::int64_t eventNow = event->Services().now();
      const std::pair<const char*, std::uint64_t> eventEnds[] = {
          {"the preparation edition", finish.FinishTime()},
          {"the preparation extra time", std::uint64_t{finish.FinishTime()} + event->VipExtraTime()},
          {"the preparation event's last day", finish.AutoFinishDateTime()}};
      for (const auto& [what, end] : eventEnds) {
        // Signed, so that an end already past comes out negative instead of as a huge unsigned
        // number. With the event's clock at 1000, an end at 1600 becomes `now` plus 600 seconds,
        // and one at 400 gives -600 and is dropped.
        const std::int64_t ahead = static_cast<std::int64_t>(end) - eventNow;
        if (ahead > 0) ends.push_back({what, now.AddSeconds(static_cast<double>(ahead))});
      }
    }
  }
  return ends;
}

}  // namespace

void SwipeCarousel(Monkey& monkey) {
  const auto viewport = TryFindReachable("banners/viewport");
  if (!viewport) return;
  const float width = Device::ScreenSize().x;
  DragFrom(monkey, ScreenCenter(*viewport), {(monkey.OneIn(2) ? 0.6f : -0.6f) * width, 0}, "the carousel");
  if (monkey.OneIn(2)) return;
  // Looked up only after the drag, whose frames may have changed the scene.
  const auto content = TryFindNode("banners/viewport/content");
  if (!content) return;
  std::vector<base::Ref<Node>> banners;
  // The content also holds banners that are scrolled out of sight; `IsInView` leaves those out.
  for (const auto& control : ControlsOnScreen()) {
    if (control->IsInside(*content) && IsInView(*control)) banners.push_back(control);
  }
  if (!banners.empty()) monkey.TapOn(*monkey.Pick(banners));
}

void SwipeScroller(Monkey& monkey) {
  std::vector<base::Ref<ScrollView>> scrollers;
  for (const auto& scroller : SceneRoot().GetComponentsInChildren<ScrollView>()) {
    if (scroller->IsEnabled() && scroller->GetNode().IsActiveInHierarchy() && IsInView(scroller->GetNode())) {
      scrollers.push_back(scroller);
    }
  }
  if (scrollers.empty()) return;
  const ScrollView& scroller = *monkey.Pick(scrollers);
  const Node& node = scroller.GetNode();
  const Rect rect = node.LocalRect();
  // Both corners go through the camera, so the distance is in screen pixels whatever the node's
  // scale. A list of 500 by 1000 pixels is dragged by 200 or 400, which from its centre stays
  // within its own bounds.
  const Vec2 pixels =
      (ScreenCamera::LocalToScreen(node, rect.Max()) - ScreenCamera::LocalToScreen(node, rect.Min())) * 0.4f;
  const float sign = monkey.OneIn(2) ? 1.0f : -1.0f;
  // The dice are rolled for the axis only when the view scrolls both ways; otherwise its one axis
  // decides.
  const bool isAcross = scroller.Scrolls(Axis::Horizontal) && (!scroller.Scrolls(Axis::Vertical) || monkey.OneIn(2));
  DragFrom(monkey, ScreenCenter(node), isAcross ? Vec2{sign * pixels.x, 0} : Vec2{0, sign * pixels.y}, node.Path());
}

void JumpPastAnEnd(Monkey& monkey) {
  const End past = monkey.Pick(UpcomingEnds());
  // For a month that ends on 1 March at 00:00, the choices are 30 seconds past, 01:00 that day,
  // and 3 March at 01:00.
  const base::DateTime end = past.at.AddSeconds(monkey.Pick(kPastEndSeconds));
  const bool relaunches = monkey.OneIn(2);
  monkey.Note("move the clock past " + std::string(past.what) + " to " + end.ToString("yyyy-MM-ddTHH:mm:ssZ") +
              (relaunches ? " and relaunch" : ""));
  if (relaunches) monkey.StartAgain(/*isKilled=*/monkey.OneIn(2));
  const auto before = monkey.Clock().Wall();
  monkey.Clock().SetWall(std::chrono::system_clock::from_time_t(end.ToUnixSeconds()));
  // Passes on the distance actually moved, so that a long enough jump excuses a tournament's late
  // result in the checks.
  monkey.NoteClockMoved(monkey.Clock().Wall() - before);
  monkey.Frame();
}

}  // namespace tessaly::test
