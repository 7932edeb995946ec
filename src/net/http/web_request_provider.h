#pragma once

#include "base/enum_names.h"
#include "net/http/reply_limits.h"
#include "net/http/web_request.h"

namespace tessaly::net {

enum class RequestType { Get, Post, Put, Delete, Head };
TESSALY_ENUM_NAMES(RequestType, Get, Post, Put, Delete, Head)

/// Everything that can be said about one request.
struct WebRequestParameters {
  RequestType Type = RequestType::Get;
  std::string Url;
  /// In seconds, for the whole exchange; 0 for none.
  int TimeOut = 0;
  HeaderMap Headers;
  std::optional<base::Bytes> Data;
  /// The provider's own setting when absent.
  std::optional<bool> UseGzipCompression;
  WebRequestCallback Callback;
  /// The watchdogs: how long the first byte may take, and how long the download may stand still.
  std::optional<float> FirstByteDownloadedTimeOutSeconds;
  std::optional<float> DownloadedBytesChangedTimeoutSeconds;
  /// When false, an invalid header is left out and the request goes ahead.
  bool AbortOnIncorrectHeader = true;
  /// Bounds the reply's body.
  ReplyKind Reply = ReplyKind::Config;
};

/// Sends single HTTP requests, without retries. Each is answered exactly once, on the main thread, unless it is
/// aborted. A request that fails before it is sent is answered inside the call, which then returns no handle.
class IWebRequestProvider {
 public:
  using Handle = std::optional<WebRequest>;
  using Limit = std::optional<float>;
  using Body = std::optional<base::Bytes>;

  virtual ~IWebRequestProvider() = default;

  virtual Handle Request(WebRequestParameters parameters) = 0;
  /// An unknown id is ignored.
  virtual void Abort(std::int64_t requestId) = 0;
  virtual void AbortAll() = 0;

  // Short forms of `Request`.

  Handle Get(std::string url, int timeOut, WebRequestCallback callback, Limit firstByte = {}, Limit stall = {});
  Handle Get(std::string url, int timeOut, HeaderMap headers, WebRequestCallback callback, Limit firstByte = {},
             Limit stall = {}, bool abortOnIncorrectHeader = true);
  Handle Head(std::string url, int timeOut, WebRequestCallback callback, Limit firstByte = {}, Limit stall = {});
  Handle Head(std::string url, int timeOut, HeaderMap headers, WebRequestCallback callback, Limit firstByte = {},
              Limit stall = {}, bool abortOnIncorrectHeader = true);
  Handle Delete(std::string url, int timeOut, WebRequestCallback callback);
  Handle Delete(std::string url, int timeOut, HeaderMap headers, WebRequestCallback callback,
                bool abortOnIncorrectHeader = true);
  Handle Post(std::string url, int timeOut, HeaderMap headers, Body data, WebRequestCallback callback,
              bool abortOnIncorrectHeader = true);
  Handle Post(std::string url, int timeOut, HeaderMap headers, Body data, std::optional<bool> useGzipCompression,
              WebRequestCallback callback, bool abortOnIncorrectHeader = true);
  Handle Put(std::string url, int timeOut, HeaderMap headers, Body data, WebRequestCallback callback,
             bool abortOnIncorrectHeader = true);
  Handle Put(std::string url, int timeOut, HeaderMap headers, Body data, std::optional<bool> useGzipCompression,
             WebRequestCallback callback, bool abortOnIncorrectHeader = true);
};

}  // namespace tessaly::net
