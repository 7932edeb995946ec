/*
 * Builds the parameters of GET, HEAD, DELETE, POST and PUT requests and passes them to `Request`,
 * which the implementing class supplies. The shorter overloads fill in empty headers or an open
 * gzip choice and call the longer ones, so each kind of request is put together in one place.
 * There `Basic` sets the common fields, and `Watched` or `WithBody` adds what only some kinds
 * need. Nothing is checked or sent at this level; the handle comes from `Request`.
 */
#include "net/http/web_request_provider.h"

namespace tessaly::net {
namespace {

using Handle = IWebRequestProvider::Handle;

// Designated initialisers must keep the order in which the struct declares its fields, so
// reordering the struct stops this from compiling. Fields not named here keep the struct's
// defaults.
WebRequestParameters Basic(RequestType type, std::string url, int timeOut, HeaderMap headers,
                           WebRequestCallback callback, bool abortOnIncorrectHeader) {
  return {.Type = type,
          .Url = std::move(url),
          .TimeOut = timeOut,
          .Headers = std::move(headers),
          .Callback = std::move(callback),
          .AbortOnIncorrectHeader = abortOnIncorrectHeader};
}

// A limit left out stays empty, which `EngineWebRequestProvider` reads as 0 and so skips that
// watch.
WebRequestParameters Watched(WebRequestParameters parameters, std::optional<float> firstByte,
                             std::optional<float> stall) {
  parameters.FirstByteDownloadedTimeOutSeconds = firstByte;
  parameters.DownloadedBytesChangedTimeoutSeconds = stall;
  return parameters;
}

// An empty `useGzipCompression` leaves the choice to the provider, which is not the same as
// `false`. `EngineWebRequestProvider` ignores it when there is no body.
WebRequestParameters WithBody(WebRequestParameters parameters, std::optional<base::Bytes> data,
                              std::optional<bool> useGzipCompression) {
  parameters.Data = std::move(data);
  parameters.UseGzipCompression = useGzipCompression;
  return parameters;
}

}  // namespace

Handle IWebRequestProvider::Get(std::string url, int timeOut, WebRequestCallback callback, Limit firstByte,
                                Limit stall) {
  // The empty map selects the overload with headers; without it this call would resolve to itself
  // and never end.
  return Get(std::move(url), timeOut, HeaderMap(), std::move(callback), firstByte, stall);
}

Handle IWebRequestProvider::Get(std::string url, int timeOut, HeaderMap headers, WebRequestCallback callback,
                                Limit firstByte, Limit stall, bool abortOnIncorrectHeader) {
  auto basic =
      Basic(RequestType::Get, std::move(url), timeOut, std::move(headers), std::move(callback), abortOnIncorrectHeader);
  return Request(Watched(std::move(basic), firstByte, stall));
}

Handle IWebRequestProvider::Head(std::string url, int timeOut, WebRequestCallback callback, Limit firstByte,
                                 Limit stall) {
  return Head(std::move(url), timeOut, HeaderMap(), std::move(callback), firstByte, stall);
}

Handle IWebRequestProvider::Head(std::string url, int timeOut, HeaderMap headers, WebRequestCallback callback,
                                 Limit firstByte, Limit stall, bool abortOnIncorrectHeader) {
  auto basic = Basic(RequestType::Head, std::move(url), timeOut, std::move(headers), std::move(callback),
                     abortOnIncorrectHeader);
  return Request(Watched(std::move(basic), firstByte, stall));
}

// Takes no download limits, unlike GET and HEAD, so `timeOut` is the only one that a caller can
// set here.
Handle IWebRequestProvider::Delete(std::string url, int timeOut, WebRequestCallback callback) {
  return Delete(std::move(url), timeOut, HeaderMap(), std::move(callback));
}

Handle IWebRequestProvider::Delete(std::string url, int timeOut, HeaderMap headers, WebRequestCallback callback,
                                   bool abortOnIncorrectHeader) {
  return Request(Basic(RequestType::Delete, std::move(url), timeOut, std::move(headers), std::move(callback),
                       abortOnIncorrectHeader));
}

Handle IWebRequestProvider::Post(std::string url, int timeOut, HeaderMap headers, Body data,
                                 WebRequestCallback callback, bool abortOnIncorrectHeader) {
  // The `std::nullopt` selects the longer overload and leaves compression to the provider's
  // default.
  return Post(std::move(url), timeOut, std::move(headers), std::move(data), std::nullopt, std::move(callback),
              abortOnIncorrectHeader);
}

Handle IWebRequestProvider::Post(std::string url, int timeOut, HeaderMap headers, Body data,
                                 std::optional<bool> useGzipCompression, WebRequestCallback callback,
                                 bool abortOnIncorrectHeader) {
  auto basic = Basic(RequestType::Post, std::move(url), timeOut, std::move(headers), std::move(callback),
                     abortOnIncorrectHeader);
  // The body is moved at each step, so a large upload is not copied on its way to `Request`.
  return Request(WithBody(std::move(basic), std::move(data), useGzipCompression));
}

Handle IWebRequestProvider::Put(std::string url, int timeOut, HeaderMap headers, Body data, WebRequestCallback callback,
                                bool abortOnIncorrectHeader) {
  return Put(std::move(url), timeOut, std::move(headers), std::move(data), std::nullopt, std::move(callback),
             abortOnIncorrectHeader);
}

// Differs from the matching `Post` only in the request type, so a change to how bodies are passed
// belongs in both.
Handle IWebRequestProvider::Put(std::string url, int timeOut, HeaderMap headers, Body data,
                                std::optional<bool> useGzipCompression, WebRequestCallback callback,
                                bool abortOnIncorrectHeader) {
  auto basic =
      Basic(RequestType::Put, std::move(url), timeOut, std::move(headers), std::move(callback), abortOnIncorrectHeader);
  return Request(WithBody(std::move(basic), std::move(data), useGzipCompression));
}

}  // namespace tessaly::net
