#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/bytes.h"
#include "net/http/header_map.h"

namespace tessaly::engine {
class HttpRequest;
}

namespace tessaly::net {

/// Bytes that several holders read. A download may be many megabytes, which no frame has the time to copy.
using SharedBytes = std::shared_ptr<const base::Bytes>;

/// The caller's view of a request. Once the request has been answered or aborted, only its id is left.
class WebRequest {
 public:
  explicit WebRequest(std::int64_t id, std::weak_ptr<const engine::HttpRequest> request = {})
      : _id(id), _request(std::move(request)) {}

  std::int64_t Id() const { return _id; }
  /// From 0 to 1.
  float DownloadProgress() const;
  float UploadProgress() const;
  std::optional<std::string> Url() const;

 private:
  std::int64_t _id;
  std::weak_ptr<const engine::HttpRequest> _request;
};

/// How a request ended.
struct WebRequestResponse {
  /// The header under which a failure carries its status code.
  static constexpr const char* kResponseCodeHeader = "responseCode";

  bool Success = false;
  /// None after a watchdog's time-out and for a request that was never sent.
  std::optional<HeaderMap> Headers;
  /// Gunzipped when the reply says so. Null where `Headers` is none, and for HEAD and DELETE.
  SharedBytes Bytes;
  /// The download stalled, or the request's own time-out passed.
  bool ClientTimedOut = false;
  /// No first byte arrived in time.
  bool ServerTimedOut = false;
  /// 0 when no reply came; -1 where `Headers` is none.
  std::int64_t Code = -1;
  /// Empty after a success.
  std::string Error;
  /// None for a request that was never sent.
  std::optional<net::WebRequest> WebRequest;

  /// Both are empty when there is none.
  std::string GetText() const;
  std::string GetHeader(std::string_view key) const;
};

using WebRequestCallback = std::function<void(const WebRequestResponse&)>;

}  // namespace tessaly::net
