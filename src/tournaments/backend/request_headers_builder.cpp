/*
 * Builds the headers of one request from its HeadersInfo and the app's own data, and reads single
 * headers back from a reply. The static readers need no builder, and report a missing header map,
 * a missing header and an empty value alike as false.
 */
#include "tournaments/backend/request_headers_builder.h"

#include "base/numbers.h"
#include "tournaments/backend/app_info_provider.h"

namespace tessaly::tournaments {
namespace {

void AddWhenSet(net::HeaderMap& headers, const char* name, const std::string& value) {
  if (!value.empty()) headers[name] = value;
}

// An empty list gives an empty text, so that AddWhenSet leaves X-Zor-Ab out; groups a and b give
// "a,b".
std::string Join(const std::vector<std::string>& groups) {
  std::string joined;
  for (const std::string& group : groups) joined += (joined.empty() ? "" : ",") + group;
  return joined;
}

}  // namespace

net::HeaderMap RequestHeadersBuilder::BuildHeaders() const {
  net::HeaderMap headers;
  AddWhenSet(headers, "X-Zor-Zuid", _info.authToken);
  AddWhenSet(headers, "X-Zor-Zaid", _appInfo.Zaid());
  const std::string version = _appInfo.AppVersion();
  AddWhenSet(headers, "X-Zor-Version", version);
  headers["user-agent"] = _appInfo.Zaid() + "/" + version;
  headers["connection"] = "keep-alive";
  headers["keep-alive"] = "timeout=600, max=1000";
  AddWhenSet(headers, "X-Zor-Ab", Join(_appInfo.ActualGroups()));
  AddWhenSet(headers, "X-Zor-State", _info.lastState);
  if (_info.reason != RequestReason::empty) headers["X-Zor-Action"] = base::EnumName(_info.reason);
  AddWhenSet(headers, "X-Zor-Tournament", _info.tournamentId);
  // Codes below 1, such as the initial -1, send no header. Code 503 with the message Busy gives
  // "503,Busy"; the comma parts the two, so the message must hold none.
  if (_info.lastErrorCode >= 1) {
    headers["X-Zor-Last-Error"] = _info.lastErrorMessage.empty()
                                      ? std::to_string(_info.lastErrorCode)
                                      : std::to_string(_info.lastErrorCode) + "," + _info.lastErrorMessage;
  }
  return headers;
}

bool RequestHeadersBuilder::RetrieveStringHeader(const net::HeaderMap* headers, std::string_view name,
                                                 std::string& value) {
  value.clear();
  if (!headers) return false;
  const auto found = headers->find(std::string(name));
  if (found == headers->end() || found->second.empty()) return false;
  value = found->second;
  return true;
}

bool RequestHeadersBuilder::RetrieveLongHeader(const net::HeaderMap* headers, std::string_view name,
                                               std::int64_t& value) {
  // Zeroed first, so that a missing or unreadable number leaves 0 and not the caller's old value.
  value = 0;
  std::string text;
  if (!RetrieveStringHeader(headers, name, text)) return false;
  const auto parsed = base::ParseInt64(text);
  if (!parsed) return false;
  value = *parsed;
  return true;
}

}  // namespace tessaly::tournaments
