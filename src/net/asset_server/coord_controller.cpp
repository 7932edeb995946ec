/*
 * Starts from the cached CDN list, if there is one, and asks the coordinator for a newer list
 * either way. Each attempt ends in HandleAnswer, which raises OnCDNsUpdated or starts the pause
 * before the next attempt, so attempts go on until a list that is not empty arrives. The in-flight
 * flag keeps two attempts from overlapping.
 */
#include "net/asset_server/coord_controller.h"

#include "net/asset_server/analytics.h"
#include "net/asset_server/protocol.h"
#include "net/asset_server/services.h"

namespace tessaly::net::zgas {

CoordController::CoordController(std::shared_ptr<Services> services) : _services(std::move(services)) {
  RequestCdns();
}

void CoordController::RequestCdns() {
  if (const auto text = _services->Cache->GetCoordsContent()) {
    const bool isReadable = DoSafely(GameHandledException::parse_error, "coord", [&] {
      const auto content = _services->Json->FromJson<CoordContentResponseModel>(*text);
      if (content && content->cdn) _cdns = *content->cdn;
    });
    // Unreadable text is removed, or it would fail again the next time the cache is read.
    if (!isReadable) _services->Cache->ClearCoordsContent();
  }
  RequestCoordUntilGot();
}

void CoordController::ResetRequestCoordCooldown() {
  _requestCoordCooldownIndex = 0;
  RequestCoordUntilGot();
}

void CoordController::RefreshCDNs() {
  _cdns.clear();
  ResetRequestCoordCooldown();
}

void CoordController::RequestCoordUntilGot() {
  if (std::exchange(_isRequestInFlight, true)) return;
  // An early call overtakes a pause that is still running; left alone, that pause would end in one
  // more request.
  _requestCoordCooldown.Stop();
  // Being offline counts as a failed answer, which clears the flag and starts the usual pause.
  if (!InternetStateProvider::HasInternet()) return HandleAnswer({.Success = false});
  _services->WatchedGet(CoordUrl(), CoordRequestHeaders(*_services->Headers),
                        base::Guard(this, &CoordController::HandleAnswer), ReplyKind::Config);
}

void CoordController::HandleAnswer(const WebRequestResponse& response) {
  _isRequestInFlight = false;
  const std::string text = response.Success ? response.GetText() : "";
  if (!text.empty() && DoSafely(GameHandledException::parse_error, CoordUrl(), [&] { ReadAnswer(text); }) &&
      HasCDNs()) {
    return OnCDNsUpdated.Raise();
  }
  _requestCoordCooldown = _services->Helper->StartRoutine(CoolDown());
}

void CoordController::ReadAnswer(const std::string& text) {
  const auto answer = _services->Json->FromJson<CoordResponseModel>(text);
  if (!answer || !answer->content) throw base::FormatError("The coordinator's answer has no content");
  // An empty list counts too: it is how the server takes the CDNs away.
  _cdns = answer->content->cdn.value_or(std::vector<std::string>());
  // Only the content is stored, not the whole answer, because RequestCdns parses the cached text
  // as that type.
  _services->Cache->CacheCoord(_services->Json->ToJson(*answer->content));
}

engine::Routine CoordController::CoolDown() {
  const std::vector<int> delays = _services->Link->GetRequestDelays().value();
  // The last delay repeats for good: with delays 1, 5 and 30, the fourth attempt has index 3,
  // which is cut to 2 and gives 30 again.
  const int delay = delays[std::min(_requestCoordCooldownIndex++, delays.size() - 1)];
  co_await engine::Seconds(delay);
  RequestCoordUntilGot();
}

std::string CoordController::CoordUrl() const {
  return _services->Link->GetLink() + kCoordApi;
}

}  // namespace tessaly::net::zgas
