#pragma once

#include "daily_challenge/placements.h"
#include "ui/popups/zor_popup_data.h"

namespace tessaly::daily_challenge {

/// An error popup of the module, with the reason that "dc_no_content" sends.
struct DailyChallengeZorPopupData : ui::ZorPopupData {
  PopupReason Reason;

  DailyChallengeZorPopupData(ui::ZorPopupData data, PopupReason reason)
      : ui::ZorPopupData(std::move(data)), Reason(reason) {}
};

/// The three error popups, the kit's alerts in the module's words; the host gives their buttons their actions.
class DailyChallengeZorPopupDataProvider {
 public:
  static DailyChallengeZorPopupData GetNoInternetPopupData();
  static DailyChallengeZorPopupData GetSmthWrongPopupData();
  static DailyChallengeZorPopupData GetTimeErrorPopupData();
};

}  // namespace tessaly::daily_challenge
