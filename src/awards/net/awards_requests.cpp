/*
 * Builds the requests of one awards service and remembers a server failure. The address is
 * resolved once, in the constructor, while the headers are put together for each request, so user
 * ids are read from the app controller every time. `_errorCode` is both the sign that the service
 * is closed and the code that `Refusal` hands back. `Prepare` does not look at it, so callers have
 * to ask `IsOpen` themselves.
 */
#include "awards/net/awards_requests.h"

#include "engine/device/device.h"
#include "net/http/backend_address.h"
#include "platform/app/app_controller.h"

namespace tessaly::awards {

AwardsRequests::AwardsRequests(std::string_view serverUrl, std::shared_ptr<platform::IZorAppController> appController)
    : _serverUrl(net::BackendAddress::Resolve(serverUrl)), _appController(std::move(appController)) {}

net::ZNetworkRequestModel AwardsRequests::Prepare(std::string_view path, const std::string& etag) const {
  return {.Url = _serverUrl + std::string(path), .Headers = GetHeaders(etag), .TimeOutSeconds = kRequestTimeoutSeconds};
}

net::HeaderMap AwardsRequests::GetHeaders(const std::string& etag) const {
  net::HeaderMap headers;
  const auto addUnlessEmpty = [&](const std::string& name, const std::string& value) {
    if (!value.empty()) headers[name] = value;
  };
  headers["Content-Type"] = "application/octet-stream";
  addUnlessEmpty("x-zor-zaid", _appController->Zaid());
  addUnlessEmpty("x-zor-zuid", _appController->Zuid());
  headers["user-agent"] = _appController->Zaid() + "/" + std::string(engine::Device::Version());
  addUnlessEmpty("If-None-Match", etag);
  return headers;
}

void AwardsRequests::CheckRequestsPossibility(std::int64_t responseCode) {
  // Once closed, later codes change nothing: after 503 and then 500, `Refusal` still reports 503.
  if (IsOpen() && responseCode >= 500 && responseCode <= 599) _errorCode = responseCode;
}

net::ZNetworkRequestFailedResult AwardsRequests::Refusal() const {
  return {.Reason = net::ZNetworkRequestFailedReason::ResponseCode, .ResponseCode = _errorCode};
}

}  // namespace tessaly::awards
