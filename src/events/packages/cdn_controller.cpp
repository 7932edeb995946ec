/*
 * Requests the list of CDN bases, checks the reply in stages and raises CdnReceived or CdnFailed.
 * RequestCdn and OnSessionChanged both do nothing while a request is in flight or once a list is
 * accepted; otherwise they send a new one. Each rejected reply is reported to analytics and ends
 * in Fail, which leaves the flags in a state where the next call may send again.
 */
#include "events/packages/cdn_controller.h"

#include "base/guard.h"
#include "base/strings.h"
#include "events/framework/network/sub_controller_network.h"
#include "events/framework/records/serializers.h"
#include "events/processing/analytics/events_core_analytics.h"

namespace tessaly::events {

using Analytics = EventsCoreAnalytics;

void CdnController::RequestCdn() {
  if (IsWaitingOrDone()) return;
  Send();
}

void CdnController::OnSessionChanged() {
  if (IsWaitingOrDone()) return;
  _isCdnRequested = false;
  _isCdnReceived = false;
  Send();
}

const std::vector<std::string>* CdnController::GetApi() const {
  return _isCdnCorrect && _content ? &_content->Api : nullptr;
}

void CdnController::Send() {
  _isCdnRequested = true;
  _isCdnReceived = false;
  _network.RequestCdn(base::Guard(this, &CdnController::OnCdn));
}

void CdnController::OnCdn(bool success, std::shared_ptr<const base::Bytes> data, std::optional<std::string> reason,
                          std::optional<std::string> error, std::string url) {
  // Set before the outcome is known: without it a failed reply would still count as awaited, and
  // no later call could send again.
  _isCdnReceived = true;
  if (!success) {
    Analytics::DownloadError(Analytics::CdnKey, reason.value_or(""), error.value_or(""), url);
    return Fail();
  }
  std::shared_ptr<CdnResponse> response;
  std::string parseError;
  if (!CdnSerializer::TryDeserialize(data ? base::ByteView(*data) : base::ByteView(), response, &parseError)) {
    Analytics::GameHandledExceptionInternal(url, Analytics::ExceptionReason::parse_error, Analytics::CdnKey,
                                            parseError);
    return Fail();
  }
  // A null response passes this check and is reported as missing content by the next one.
  if (response && !response->Success) {
    Analytics::DownloadError(
        Analytics::CdnKey, Analytics::FailReasonBackend,
        response->Errors.empty() ? "unknown server errors (empty)" : base::Join(response->Errors, ", "), url);
    return Fail();
  }
  if (!response || !response->Content) {
    Analytics::GameHandledExceptionInternal(url, Analytics::ExceptionReason::no_data, Analytics::CdnKey,
                                            "Content is null");
    return Fail();
  }
  if (response->Content->Api.empty()) {
    // Absent and empty are one on the wire.
    Analytics::GameHandledExceptionInternal(url, Analytics::ExceptionReason::no_data, Analytics::CdnKey,
                                            "Content.Api is empty");
    return Fail();
  }
  // Content and flag are set before the event, so a CdnReceived handler can already read the bases
  // through GetApi.
  _content = response->Content;
  _isCdnCorrect = true;
  CdnReceived.Raise();
}

void CdnController::Fail() {
  _isCdnCorrect = false;
  CdnFailed.Raise();
}

}  // namespace tessaly::events
