#include "gallery/gallery.h"
#include "support/app/journey_test.h"
#include "support/engine/pointer.h"
#include "support/engine/scene_queries.h"

namespace tessaly::test {
namespace {

void BootOn(JourneyTest& test, std::string_view now) {
  test.Clock().SetWall(
      std::chrono::system_clock::time_point(std::chrono::seconds(base::DateTime::Parse(now)->ToUnixSeconds())));
  test.BootToMenu(12);
}

void OpenCalendar(JourneyTest& test) {
  Tap(FindNode(IsShown("daily_challenge_tablet") ? "daily_challenge_tablet" : "daily_challenge"));
  test.RunUntil([] { return IsShown("dc_calendar"); });
  test.RunSeconds(1.5);
}

GALLERY_SCENE(JourneyTest, dc_tutorial) {
  BootOn(*this, "2024-05-31T14:00:00");
  OpenCalendar(*this);
  gallery::Snap("first");
  Tap(FindNode("dc_tutorial/panel/button"));
  RunSeconds(1);
}

GALLERY_SCENE(JourneyTest, dc_calendar) {
  BootOn(*this, "2024-05-31T14:00:00");
  OpenCalendar(*this);
  for (int slide = 0; slide < 3; ++slide) {
    Tap(FindNode("dc_tutorial/panel/button"));
    RunSeconds(0.5);
  }
  RunSeconds(1);
}

}  // namespace
}  // namespace tessaly::test
