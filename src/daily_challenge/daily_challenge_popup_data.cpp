#include "daily_challenge/daily_challenge_popup_data.h"

#include "daily_challenge/daily_challenge_analytics.h"
#include "ui/popups/alert_popups.h"

namespace tessaly::daily_challenge {
namespace {

/// The kit's alert in the module's own words, with "dc_tutorial_ok" for its button. The host gives the buttons their
/// actions, so the alert is built with none.
DailyChallengeZorPopupData Alert(ui::AlertPopupKind kind, ui::AlertPopupTexts texts, PopupReason reason) {
  texts.okKey = "dc_tutorial_ok";
  return {ui::BuildAlertPopup(kind, {}, std::move(texts)), reason};
}

}  // namespace

DailyChallengeZorPopupData DailyChallengeZorPopupDataProvider::GetNoInternetPopupData() {
  return Alert(ui::AlertPopupKind::NoInternet,
               {"dc_no_internet_popup_title", "dc_no_internet_popup_text",
                std::string(DailyChallengeAnalytics::kScreenNoInternet)},
               PopupReason::no_internet);
}

DailyChallengeZorPopupData DailyChallengeZorPopupDataProvider::GetSmthWrongPopupData() {
  return Alert(ui::AlertPopupKind::SomethingWrong,
               {.titleKey = "dc_smth_wrong_popup_title",
                .textKey = "dc_smth_wrong_popup_text",
                .screenId = std::string(DailyChallengeAnalytics::kScreenDownloadError),
                .contactKey = "um_smth_wrong_popup_button"},
               PopupReason::no_content);
}

DailyChallengeZorPopupData DailyChallengeZorPopupDataProvider::GetTimeErrorPopupData() {
  // A clock set wrong is something wrong on the device, worded as such and without the contact button.
  return Alert(ui::AlertPopupKind::SomethingWrong,
               {"um_date_and_time_popup_title", "um_date_and_time_popup_text",
                std::string(DailyChallengeAnalytics::kScreenWrongTime)},
               PopupReason::incorrect_date);
}

}  // namespace tessaly::daily_challenge
