/*
 * Sends the three events of a reward request and keeps the counts between them. Each request
 * starts with StartWithoutPopup or SendPopupOpen, which set the popup type and the tries that
 * later events carry.
 */
#include "prompts/rewarded/rewarded_analytics.h"

#include "platform/analytics/zorvane_analytics.h"
#include "prompts/rewarded/rewarded_manager_settings.h"

namespace tessaly::prompts {
namespace {

using platform::ZorvaneAnalytics;

AnalyticsPopup OfferType(const RewardedItem& item) {
  // One custom part is enough to make the offer custom, whatever IsGraphicPopup says.
  if (item.IsCustomContent || item.IsCustomAdButton || item.IsCustomCancelButton) return AnalyticsPopup::custom;
  return item.IsGraphicPopup ? AnalyticsPopup::icon_based : AnalyticsPopup::text_based;
}

}  // namespace

void RewardedAnalytics::StartWithoutPopup() {
  _popupType = AnalyticsPopup::no_popup;
  _tries = 1;
}

void RewardedAnalytics::SendPopupOpen(const RewardedItem& item, OpenReason reason, bool isReady, bool isOnline) {
  const bool isOffer = reason == OpenReason::show_popup;
  // The no-ads popup follows a direct attempt, which is counted already.
  _tries = isOffer ? 0 : 1;
  _attempts = 0;
  _popupType = isOffer ? OfferType(item) : AnalyticsPopup::no_ads;
  _showReason = isOnline ? AnalyticsShowReason::no_ads : AnalyticsShowReason::no_internet;
  // Success needs both an offer and a ready advertisement. The no-ads popup keeps its reason even
  // if one has become ready since.
  if (isOffer && isReady) _showReason = AnalyticsShowReason::success;

  ZorvaneAnalytics::Create(AnalyticsEvents::rewarded_popup_open)
      .AddParam("reason", _showReason)
      .AddParam("placement", item.Placement)
      .AddParam("is_ready", isReady ? 1 : 0)
      .AddParam("type", _popupType)
      .Send(false, "AnalyticsPopupOpen");
}

void RewardedAnalytics::SendPopupAction(std::string_view placement, AnalyticsAction action, bool isReady) {
  // From an offer, an action followed by a custom_button gives one try and two attempts. A close
  // then changes neither count and is sent with attempt 2.
  if (action == AnalyticsAction::action) ++_tries;
  if (action != AnalyticsAction::close) ++_attempts;

  ZorvaneAnalytics::Create(AnalyticsEvents::rewarded_popup_action)
      .AddParam("action", action)
      .AddParam("attempt", _attempts)
      .AddParam("reason", _showReason)
      .AddParam("placement", placement)
      .AddParam("is_ready", isReady ? 1 : 0)
      .AddParam("type", _popupType)
      .Send(false, "AnalyticsPopupAction");
}

void RewardedAnalytics::SendStatus(std::string_view placement, RewardAcceptance acceptance) const {
  ZorvaneAnalytics::Create(AnalyticsEvents::rewarded_popup_status)
      .AddParam("placement", placement)
      .AddParam("type", _popupType)
      .AddParam("state", static_cast<int>(acceptance))
      .AddParam("attempt", _tries)
      .Send(false, "AnalyticsPopupStatus");
}

}  // namespace tessaly::prompts
