#pragma once

#include <string_view>

#include "prompts/rewarded/rewarded_types.h"

namespace tessaly::prompts {

struct RewardedItem;

// These four are sent by name.
enum class AnalyticsEvents { rewarded_popup_open, rewarded_popup_action, rewarded_popup_status };
TESSALY_ENUM_NAMES(AnalyticsEvents, rewarded_popup_open, rewarded_popup_action, rewarded_popup_status)
enum class AnalyticsShowReason { no_ads, no_internet, success };
TESSALY_ENUM_NAMES(AnalyticsShowReason, no_ads, no_internet, success)
enum class AnalyticsPopup { icon_based, text_based, no_ads, no_popup, custom };
TESSALY_ENUM_NAMES(AnalyticsPopup, icon_based, text_based, no_ads, no_popup, custom)
enum class AnalyticsAction { close, action, custom_button };
TESSALY_ENUM_NAMES(AnalyticsAction, close, action, custom_button)

/// How a request ended. It is sent as its number.
enum class RewardAcceptance { NotAccepted, Accepted, Special };

/// The events of a reward request, and the counts that they carry from one to the next.
class RewardedAnalytics {
 public:
  void StartWithoutPopup();
  void SendPopupOpen(const RewardedItem& item, OpenReason reason, bool isReady, bool isOnline);
  void SendPopupAction(std::string_view placement, AnalyticsAction action, bool isReady);
  void SendStatus(std::string_view placement, RewardAcceptance acceptance) const;

 private:
  AnalyticsPopup _popupType = AnalyticsPopup::no_popup;
  AnalyticsShowReason _showReason = AnalyticsShowReason::no_ads;
  /// Tries for an advertisement, the direct one included.
  int _tries = 0;
  /// Presses that accept the offer, of either button.
  int _attempts = 0;
};

}  // namespace tessaly::prompts
