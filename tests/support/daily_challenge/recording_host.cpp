/*
 * Turns the module's requests to its host into lines of text, kept in the order of the calls,
 * which a test compares as plain strings.
 */
#include "support/daily_challenge/recording_host.h"

#include "base/enum_names.h"

namespace tessaly::test {

void RecordingHost::RequestLevelStart(base::DateTime date, float progress, daily_challenge::PlayClickSource source,
                                      bool isLocal) {
  // The progress has the six decimals of `std::to_string`: 0.5 on 15 June 2026 begins the line as
  // "start 2026-06-15 0.500000".
  calls.push_back("start " + date.ToString("yyyy-MM-dd") + " " + std::to_string(progress) + " " +
                  std::string(base::EnumName(source)) + (isLocal ? " local" : ""));
}

void RecordingHost::RequestLevelStartError(base::DateTime date, const ui::ZorPopupData& popupData,
                                           std::shared_ptr<core::IFallbackData>, ui::IWindowsManager&) {
  // The fallback data and the windows manager leave no trace in the line.
  calls.push_back("error " + date.ToString("yyyy-MM-dd") + " " + popupData.ScreenId);
}

void RecordingHost::OnTabBarClick(ui::TabBarButtonType type) {
  // Written as the enum's number, so reordering the enum changes the expected lines.
  calls.push_back("tab " + std::to_string(static_cast<int>(type)));
}

void RecordingHost::OnMonthProgressChanged(base::DateTime monthDate, int completedDays) {
  calls.push_back("month progress " + monthDate.ToString("yyyy-MM") + " " + std::to_string(completedDays));
}

void RecordingHost::OnCompletedMonth(base::DateTime monthDate) {
  calls.push_back("month completed " + monthDate.ToString("yyyy-MM"));
}

}  // namespace tessaly::test
