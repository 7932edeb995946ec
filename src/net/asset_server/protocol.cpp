/*
 * Maps the JSON fields of the server's answers to the models, builds the headers of both kinds of
 * request, and judges by status code whether a failure deserves another try. Both header sets
 * start from the keep-alive pair; the coordinator gets just the user agent besides, while a
 * content request also describes the device and the installation.
 */
#include "net/asset_server/protocol.h"

#include <algorithm>

#include "net/asset_server/requests_headers_provider.h"
#include "net/http/keep_alive.h"

namespace tessaly::net::zgas {
namespace {

constexpr std::string_view kSkipCodes[] = {"200", "304", "404"};

// The slash is there even if both parts are empty, so AddHeader never drops the user agent. "a1"
// and "2.0" give "a1/2.0".
std::string UserAgent(const IRequestsHeadersProvider& values) {
  return values.ZAID() + "/" + values.AppVersion();
}

HeaderMap KeepAliveHeaders() {
  return {{kRequestHeaderKeepAlive, kRequestHeaderKeepAliveValue},
          {kRequestHeaderConnection, kRequestHeaderConnectionValue}};
}

// An empty value leaves the header out rather than sending it blank.
void AddHeader(HeaderMap& headers, const std::string& name, std::string value) {
  if (!value.empty()) headers[name] = std::move(value);
}

}  // namespace

void CoordContentResponseModel::Describe(base::Fields& fields) {
  fields.Optional("cdn", cdn);
}

void CoordResponseModel::Describe(base::Fields& fields) {
  fields.Optional("errors", errors);
  fields.Optional("success", success);
  fields.Optional("content", content);
}

void ResourceResponseModel::Describe(base::Fields& fields) {
  fields.Optional("resource_id", resource_id);
  fields.Optional("etag", etag);
  fields.Optional("url", url);
  fields.Optional("expiration_time", expiration_time);
}

HeaderMap CoordRequestHeaders(const IRequestsHeadersProvider& values) {
  HeaderMap headers = KeepAliveHeaders();
  AddHeader(headers, "user-agent", UserAgent(values));
  return headers;
}

HeaderMap ContentRequestHeaders(const IRequestsHeadersProvider& values) {
  HeaderMap headers = KeepAliveHeaders();
  // Checked here because a zero would become the text "0", which AddHeader lets through.
  if (values.RAM() > 0) AddHeader(headers, "x-zor-ram", std::to_string(values.RAM()));
  AddHeader(headers, "x-zor-zaid", values.ZAID());
  AddHeader(headers, "x-zor-zuid", values.ZUID());
  AddHeader(headers, "x-zor-platform", values.Platform());
  AddHeader(headers, "x-zor-app-version", values.AppVersion());
  AddHeader(headers, "x-zor-screen-resolution", values.ScreenResolution());
  AddHeader(headers, "x-zor-locale", values.Locale());
  AddHeader(headers, "x-zor-status", values.Status());
  AddHeader(headers, "user-agent", UserAgent(values));
  AddHeader(headers, "Content-Type", "application/json");
  return headers;
}

// The code is compared as text, and whatever is not on the list is worth a retry: "503" gives
// true, "404" gives false.
bool NeedRetryByCode(const WebRequestResponse& response) {
  return std::ranges::count(kSkipCodes, response.GetHeader(WebRequestResponse::kResponseCodeHeader)) == 0;
}

}  // namespace tessaly::net::zgas
