/*
 * Polls for unread support messages, within limits set by an interval, the days since the last
 * visit and two flags. RequestUnreadMessagesCount starts a request and RequestCallback ends it; a
 * positive count blocks further requests until SetLastZendeskOpened records a visit.
 */
#include "platform/support/request_messages_controller.h"

#include "core/utils/z_time.h"
#include "platform/bridge/wrapper_save_helper.h"
#include "platform/config/config_controller.h"

namespace tessaly::platform {

namespace {

using base::TimeSpan;

constexpr std::string_view kLastOpenedKey = "LastZendeskOpened";
constexpr std::string_view kIntervalKey = "zendesk_requests_interval_sec";
constexpr std::string_view kDaysKey = "zendesk_days_after_ticket";

}  // namespace

void ZendeskRequestMessagesController::RequestUnreadMessagesCount() {
  if (_isRequested || _isRequestBlocked) return;
  const base::DateTime now = core::ZTime::UtcNow();
  // Both lengths come from the remote configuration and may be absurd.
  if (_lastRequest.AddSaturating(TimeSpan::FromSeconds(_requestInterval)) >= now) return;
  // With 7 days and a visit at noon on the 1st, polling ends at noon on the 8th.
  if (LastZendeskOpened().AddSaturating(TimeSpan::FromDays(_daysFromLastZendeskOpen)) <= now) return;
  // Set before the call, so that an implementation that answers at once has its RequestCallback
  // clear the flag last.
  _isRequested = true;
  _lastRequest = now;
  _implementation->RequestUnreadMessagesCount();
}

void ZendeskRequestMessagesController::RequestCallback(int count) {
  _isRequested = false;
  // An unknown count leaves the previous count and the block as they are, but the callback still
  // runs with that previous count.
  if (count != kUnknownMessagesCount) {
    _messagesCount = count;
    _isRequestBlocked = count > 0;
  }
  base::Invoke(_callback, _messagesCount);
}

base::DateTime ZendeskRequestMessagesController::LastZendeskOpened() {
  if (_lastZendeskOpened) return *_lastZendeskOpened;
  base::DateTime saved;
  if (!WrapperSaveHelper::TryToRead(kLastOpenedKey, saved)) {
    // There was a visit, but its date is lost: better to poll in vain than to miss an answer.
    saved = core::ZTime::UtcNow().AddSaturating(-TimeSpan::FromSeconds(_requestInterval + 1.0));
  } else if (saved == base::DateTime::MinValue()) {
    saved = saved.AddSeconds(1);
  }
  // Kept in memory, so a substitute for a lost date stays fixed instead of moving along with the
  // clock.
  return _lastZendeskOpened.emplace(saved);
}

void ZendeskRequestMessagesController::SetLastZendeskOpened(base::DateTime time) {
  _lastZendeskOpened = time;
  _isRequestBlocked = false;
  WrapperSaveHelper::Save(kLastOpenedKey, time);
}

void ZendeskRequestMessagesController::SetConfigController(std::shared_ptr<IConfigController> configController) {
  _configController = std::move(configController);
  _configController->ConfigUpdated.Subscribe(this, &ZendeskRequestMessagesController::ApplyConfig);
  // Applied at once as well, since the event may have been raised before the subscription.
  ApplyConfig();
}

void ZendeskRequestMessagesController::ApplyConfig() {
  // The current length is passed as the fallback, so a key that is absent leaves it in force.
  _requestInterval = _configController->GetConfigValue(kIntervalKey, _requestInterval);
  _daysFromLastZendeskOpen = _configController->GetConfigValue(kDaysKey, _daysFromLastZendeskOpen);
}

}  // namespace tessaly::platform
