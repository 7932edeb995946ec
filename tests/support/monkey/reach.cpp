/*
 * Each look takes the window on top, runs it past a table of predicates and compares the matching
 * row with the one of the look before. The row number ties everything together: it indexes the
 * counts, and it is what `_last` keeps between looks. A count therefore goes up on an arrival, not
 * on every look.
 */
#include "support/monkey/reach.h"

#include "awards/window/awards_screen_vc.h"
#include "liveops/map/live_ops_map_screen_vc.h"
#include "liveops/postcard/postcard_screen_vc.h"
#include "preparation_event/ui/screen/event_preparation_screen_controller.h"
#include "support/app/app_test.h"
#include "tournaments/ui/leaderboards/tournaments_leaderboards_screen.h"

namespace tessaly::test {
namespace {

struct FeatureScreen {
  const char* name;
  bool (*isShown)(const ui::WindowRef& window);
};

template <class Window>
bool Is(const ui::WindowRef& window) {
  return static_cast<bool>(window.As<Window>());
}

bool IsCalendar(const ui::WindowRef& window) {
  return window->ScreenId() == "dc_calendar";
}

// Both forms of the boards, the full screen and the one over the result.
bool IsBoard(const ui::WindowRef& window) {
  return window->ScreenId() == tournaments::TournamentsLeaderboardsScreenController::kScreenId;
}

constexpr FeatureScreen kScreens[] = {
    {"boards", IsBoard},
    {"calendar", IsCalendar},
    {"map", Is<liveops::LiveOpsMapScreenVc>},
    {"postcards", Is<liveops::PostcardScreenVc>},
    {"square", Is<preparation_event::EventPreparationScreenController>},
    {"awards", Is<awards::AwardsScreenVc>},
};

}  // namespace

ScreenReach::ScreenReach() : _counts(std::size(kScreens)) {}

void ScreenReach::Look() {
  const ui::WindowRef top = AppTest::TopWindow();
  int shown = kNone;
  // Without a top window the loop is skipped and `shown` stays `kNone`. If more than one row
  // matches, the later row wins.
  for (int index = 0; top && index < std::ssize(kScreens); ++index) {
    if (kScreens[index].isShown(top)) shown = index;
  }
  if (shown != kNone && shown != _last) ++_counts[shown];
  // Stored even when nothing matched, so that a return counts again: map, map, none, map adds two
  // to the map.
  _last = shown;
}

std::string ScreenReach::Describe() const {
  std::string text;
  for (int index = 0; index < std::ssize(kScreens); ++index) {
    text += std::string(index ? " " : "") + kScreens[index].name + " " + std::to_string(_counts[index]);
  }
  return text;
}

}  // namespace tessaly::test
