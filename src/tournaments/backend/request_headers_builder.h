#pragma once

#include <cstdint>
#include <string>

#include "net/http/header_map.h"
#include "tournaments/backend/request_reason.h"

namespace tessaly::tournaments {

class AppInfoProvider;

/// The inputs of one request's headers.
struct HeadersInfo {
  /// The user token the request is sent for.
  std::string authToken;
  /// The server state to echo.
  std::string lastState;
  RequestReason reason = RequestReason::empty;
  std::string tournamentId;
  int lastErrorCode = -1;
  std::string lastErrorMessage;
};

class RequestHeadersBuilder {
 public:
  RequestHeadersBuilder(HeadersInfo info, const AppInfoProvider& appInfo) : _info(std::move(info)), _appInfo(appInfo) {}

  /// In the backend's order; an empty value leaves its header out.
  net::HeaderMap BuildHeaders() const;

  /// True for a present, non-empty value.
  static bool RetrieveStringHeader(const net::HeaderMap* headers, std::string_view name, std::string& value);
  /// True for a present value that is a signed 64-bit number.
  static bool RetrieveLongHeader(const net::HeaderMap* headers, std::string_view name, std::int64_t& value);

 private:
  HeadersInfo _info;
  const AppInfoProvider& _appInfo;
};

}  // namespace tessaly::tournaments
