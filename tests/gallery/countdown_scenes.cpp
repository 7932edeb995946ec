/*
 * Shows countdowns with different amounts of time left on one page, and opens each kind of alert
 * popup over sample windows. The countdown scene is driven by a table of rows, the alert scenes by
 * one shared helper.
 */
#include "core/utils/z_time.h"
#include "gallery/gallery.h"
#include "support/engine/scene_queries.h"
#include "support/ui/kit_test.h"
#include "support/ui/sample_windows.h"
#include "ui/countdown/countdown.h"
#include "ui/countdown/countdown_formatter.h"
#include "ui/popups/alert_popups.h"
#include "ui/popups/zor_popup_controller.h"

namespace tessaly::test {
namespace {

using base::TimeSpan;

GALLERY_SCENE(KitTest, kit_countdowns) {
  ShowPage("countdowns");
  // The spare half seconds keep a row above its boundary while frames run: with exactly one hour
  // left, the hour row would fall below an hour as soon as time passed.
  const struct {
    const char* row;
    TimeSpan left;
  } rows[] = {
      {"week", TimeSpan::FromDays(6) + TimeSpan::FromHours(13) + TimeSpan::FromMinutes(20)},
      {"day", TimeSpan::FromDays(1) + TimeSpan::FromSeconds(0.5)},
      {"hour", TimeSpan::FromHours(1) + TimeSpan::FromSeconds(0.5)},
      {"minutes", TimeSpan::FromMinutes(12) + TimeSpan::FromSeconds(34.5)},
      {"seconds", TimeSpan::FromSeconds(3.5)},
  };
  for (const auto& [row, left] : rows) {
    auto& countdown = FindComponent<ui::Countdown>(std::string(row) + "/countdown");
    countdown.SetFormatter(std::make_shared<ui::TwoUnitCountdownFormatter>(
        ui::CountdownUnitKeys{"kit_timer_d", "kit_timer_h", "kit_timer_m", "kit_timer_s"}, ui::CountdownTexts::Main()));
    // The countdown takes an end time rather than a duration, so the time left is added to the
    // current time for each row.
    countdown.RunUntil(core::ZTime::Now() + left);
  }
  RunFrames(2);
}

// Start comes before the windows are used, and Settle after the popup is opened; the scenes differ
// only in `kind`.
void ShowAlert(SampleWindowsTest& test, ui::AlertPopupKind kind) {
  test.Start();
  test.Windows().Open<ui::ZorPopupController>(ui::BuildAlertPopup(kind, {.back = &test.Windows()}), true);
  test.Settle();
}

GALLERY_SCENE(SampleWindowsTest, alert_no_internet) {
  ShowAlert(*this, ui::AlertPopupKind::NoInternet);
}

GALLERY_SCENE(SampleWindowsTest, alert_storage_full) {
  ShowAlert(*this, ui::AlertPopupKind::StorageFull);
}

GALLERY_SCENE(SampleWindowsTest, alert_something_wrong) {
  ShowAlert(*this, ui::AlertPopupKind::SomethingWrong);
}

}  // namespace
}  // namespace tessaly::test
