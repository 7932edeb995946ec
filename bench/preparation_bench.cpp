// The preparation event's screen in the whole application: its presentation of rewards, with the gift's flight and
// the items' particles, and its opening over the finished square.

#include "engine/scene/main_thread.h"
#include "engine/scene/time.h"
#include "preparation_event/controller/event_preparation_controller.h"
#include "preparation_event/event/preparation_event.h"
#include "preparation_event/ui/screen/animations/event_preparation_new_items_animations.h"
#include "preparation_event/ui/screen/event_preparation_screen_controller.h"
#include "preparation_event/ui/screen/strategies/event_preparation_screen_strategies.h"
#include "support/app/preparation_journey.h"
#include "support/frame_meter.h"
#include "support/measurement.h"
#include "support/program.h"
#include "support/screen.h"

namespace tessaly::bench {
namespace {

using namespace preparation_event;

class Preparation : public Running<test::PreparationJourney> {
 public:
  /// From the menu, with every reward earned since the screen last showed rewards: their presentation starts.
  void OpenWithAllRewardsEarned() {
    BootWithBalance();
    OpenScreen();
    LeaveScreen();
    WinLevels(Event()->SegmentBalance()->LevelsCount());
    OpenScreenAgain();
  }
  /// Until the presentation ends; the finish popup that follows covers the screen.
  bool IsPresenting() {
    if (Screen()) _screen = Screen();
    const auto* strategy = _screen ? _screen->Strategy() : nullptr;
    const auto* presentation =
        strategy ? dynamic_cast<EventPreparationScreenAnimationNewItems*>(strategy->Animation()) : nullptr;
    return presentation && presentation->Animation().IsActive();
  }

 private:
  base::Ref<EventPreparationScreenController> _screen;
};

MEASUREMENT(PreparationPresentationBeforeGl) {
  Preparation screen;
  PlanWithoutDrawing();
  screen.OpenWithAllRewardsEarned();
  Samples times;
  while (screen.IsPresenting()) times.Add(CpuTimeOf([&] { screen.RunFrames(); }));
  Report("the preparation event's rewards presented: CPU a frame before GL, 99th percentile", Ms(times.Percentile(99)),
         AtMost(Ms(2)));
}

MEASUREMENT(PreparationPresentationOnScreen) {
  Screen display;
  FloorRace race;
  Preparation screen;
  screen.BootWithBalance();
  display.Attach();
  screen.OpenScreen();
  screen.LeaveScreen();
  screen.WinLevels(screen.Event()->SegmentBalance()->LevelsCount());
  screen.OpenScreenAgain();
  while (screen.IsPresenting()) race.Lap([&] { screen.RunFrames(); });
  Report("the preparation event's rewards presented, drawn and shown", Ms(race.frameTimes.Median()),
         AtMostTimes(2, "the bare program", Ms(race.floorTimes.Median())));
}

MEASUREMENT(PreparationFinishedScreenOpening) {
  Preparation screen;
  PlanWithoutDrawing();
  screen.BootWithBalance();
  {
    // The first opening of the run reads the Resources package's scene and pictures.
    FrameMeter first;
    screen.OpenScreen();
    Report("the preparation event's first screen of the run: CPU of the slowest frame", Ms(first.times.Most()),
           AtMost(Ms(33)));
  }
  screen.LeaveScreen();
  const int count = screen.Event()->SegmentBalance()->LevelsCount();
  screen.WinLevels(count);
  // Every reward shown before: the screen builds the finished square at once.
  screen.Event()->SetLastAwardedLevel(count - 1);
  FrameMeter meter;
  screen.OpenScreenAgain();
  screen.RunSeconds(1);
  Report("opening the preparation event's screen with every item placed: CPU of the slowest frame",
         Ms(meter.times.Most()), AtMost(Ms(33)));
}

}  // namespace
}  // namespace tessaly::bench
