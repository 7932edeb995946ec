/*
 * Sends requests to one backend endpoint and passes on what the replies say about time. Request
 * posts a serialized body and RequestGet sends none, but both replies go through ReadReply. There
 * the server time is raised first, then, for the exchange endpoint, the time of the next update,
 * and the caller's callback runs last.
 */
#include "tournaments/backend/backend_controller_base.h"

#include <algorithm>

#include "base/errors.h"
#include "base/guard.h"
#include "net/http/web_request_provider.h"
#include "net/server_time/server_clock.h"
#include "tournaments/backend/app_info_provider.h"
#include "tournaments/backend/time_stamp_controller.h"
#include "tournaments/records/tournaments_containers.h"
#include "tournaments/tournaments_constants.h"

namespace tessaly::tournaments {

BackendControllerBase::BackendControllerBase(std::string path, const AppInfoProvider& appInfo,
                                             const TournamentsInitializationData& data,
                                             const TimeStampController& clock)
    : _path(std::move(path)), _appInfo(appInfo), _data(data), _clock(clock) {
  if (_path.empty()) throw base::ArgumentError("[tournaments] [Backend] Invalid endpoint: " + _path);
  // Only an exact match counts as the exchange; it decides the reply kind and whether replies set
  // the next update.
  _isExchange = _path == Constants::BackendEndpoint;
}

std::string BackendControllerBase::Url() const {
  // The two parts are joined as they are, so the path has to bring its own leading slash.
  return _data.ServerLink.Link + _path;
}

std::int64_t BackendControllerBase::Request(const HeadersInfo& info, const TournamentsRequestData& body,
                                            Callback callback) {
  base::Bytes bytes;
  if (!TournamentsRequestDataGeneratedContainer::SerializeContainerSafe(body, bytes)) return 0;
  const auto request = _data.RequestsProvider->Request({
      .Type = net::RequestType::Post,
      .Url = Url(),
      .TimeOut = _data.ServerLink.GetTimeout(),
      .Headers = RequestHeadersBuilder(info, _appInfo).BuildHeaders(),
      .Data = std::move(bytes),
      .Callback = base::Guard(this,
                              [this, callback = std::move(callback)](const net::WebRequestResponse& response) {
                                // A reply without a body becomes an empty view. Body and headers
                                // point into the response, so a callback must copy what it wants
                                // to keep after it returns.
                                const base::ByteView reply =
                                    response.Bytes ? base::ByteView(*response.Bytes) : base::ByteView();
                                ReadReply(response.Success, reply, response.Headers ? &*response.Headers : nullptr,
                                          callback);
                              }),
      // The exchange brings the leaderboards.
      .Reply = _isExchange ? net::ReplyKind::Exchange : net::ReplyKind::Config,
  });
  return request ? request->Id() : 0;
}

std::int64_t BackendControllerBase::RequestGet(const HeadersInfo& info) {
  const auto request = _data.RequestsProvider->Get(
      Url(), _data.ServerLink.GetTimeout(), RequestHeadersBuilder(info, _appInfo).BuildHeaders(),
      base::Guard(this,
                  [this](const net::WebRequestResponse& response) {
                    // There is no body or callback to pass on: the result of this request shows
                    // only in the events.
                    ReadReply(response.Success, {}, response.Headers ? &*response.Headers : nullptr, nullptr);
                  }),
      std::nullopt, std::nullopt, true);
  return request ? request->Id() : 0;
}

void BackendControllerBase::Abort(std::int64_t id) {
  _data.RequestsProvider->Abort(id);
}

// Runs for failed replies too: success is only handed to the callback, so an error reply that
// carries a time header still raises the time.
void BackendControllerBase::ReadReply(bool success, base::ByteView body, const net::HeaderMap* headers,
                                      const Callback& callback) {
  if (const auto serverTime =
          net::ReadUnixSecondsHeader(headers, {Constants::TimeHeader, Constants::TimestampTimeHeader})) {
    // Raised before the next update is worked out, so that subscribers can set the clock that the
    // fallback below reads.
    OnTimeStampReceived.Raise(*serverTime);
  }
  if (_isExchange) {
    // Without the header the next update counts from the server's time, on which the wait is measured too; the
    // device's own clock may be hours away from it.
    const auto nextUpdate = net::ReadUnixSecondsHeader(headers, {Constants::NextUpdateTimeHeader});
    // A negative setting counts as 0, which puts the update at the present and not in the past.
    // The 64-bit type matters for the product below: 600000 hours in seconds would overflow 32
    // bits.
    const std::int64_t hours = std::max(0, _appInfo.NextUpdateDefaultValueInHours());
    // With the default of 6 hours and no header, the update falls 21600 seconds after the server's
    // time.
    OnNextUpdateTimeStampReceived.Raise(nextUpdate.value_or(_clock.ServerTimeStamp() + hours * 3600));
  }
  if (callback) callback(success, body, headers);
}

}  // namespace tessaly::tournaments
