#include "daily_challenge/daily_challenge_popup_data.h"

#include "daily_challenge/daily_challenge_analytics.h"

namespace tessaly::daily_challenge {
namespace {

ui::ZorPopupButtonData Button(std::string key) {
  return ui::ZorPopupButtonData{std::move(key), nullptr};
}

}  // namespace

DailyChallengeZorPopupData DailyChallengeZorPopupDataProvider::GetNoInternetPopupData() {
  return {ui::ZorPopupData("dc_no_internet_popup_title", "dc_no_internet_popup_text",
                           DailyChallengeAnalytics::kScreenNoInternet, Button("dc_tutorial_ok")),
          PopupReason::no_internet};
}

DailyChallengeZorPopupData DailyChallengeZorPopupDataProvider::GetSmthWrongPopupData() {
  return {ui::ZorPopupData("dc_smth_wrong_popup_title", "dc_smth_wrong_popup_text",
                           DailyChallengeAnalytics::kScreenDownloadError, Button("dc_tutorial_ok"),
                           Button("um_smth_wrong_popup_button")),
          PopupReason::no_content};
}

DailyChallengeZorPopupData DailyChallengeZorPopupDataProvider::GetTimeErrorPopupData() {
  return {ui::ZorPopupData("um_date_and_time_popup_title", "um_date_and_time_popup_text",
                           DailyChallengeAnalytics::kScreenWrongTime, Button("dc_tutorial_ok")),
          PopupReason::incorrect_date};
}

}  // namespace tessaly::daily_challenge
