#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "base/bytes.h"
#include "engine/http/http_headers.h"

namespace tessaly::engine {

enum class HttpMethod { Get, Head, Post, Put, Delete };

/// "GET", "HEAD" and so on.
std::string_view HttpMethodName(HttpMethod method);

inline constexpr std::string_view kHttpTimeoutError = "Request timeout";
inline constexpr std::string_view kHttpAbortedError = "Request aborted";
/// A reply whose declared length, or whose body as it arrives, runs past the call's `maxBodyBytes`.
inline constexpr std::string_view kHttpTooLargeError = "The reply is too large";

/// The bound of a call that names none: a server that never stops sending must not take all memory.
inline constexpr std::uint64_t kHttpDefaultMaxBodyBytes = 512 << 20;

/// What to ask of a server.
struct HttpCall {
  HttpMethod method = HttpMethod::Get;
  /// An http or https address, or the path of a file inside the content folder.
  std::string url;
  HttpHeaders headers;
  base::Bytes body;
  /// For the whole exchange; 0 for none.
  double timeoutSeconds = 0;
  /// When set, the body of a 2xx reply goes to this file instead of memory. Its folders are created, and it is removed
  /// if the transfer is aborted or breaks off. Any other reply leaves the file alone.
  std::filesystem::path downloadPath;
  /// The most the body may hold, in memory or in the file. A reply that declares a longer body is refused before any
  /// of it is read, and one that runs past it is cut off; both end with `kHttpTooLargeError`.
  std::uint64_t maxBodyBytes = kHttpDefaultMaxBodyBytes;
};

/// How a call ended.
struct HttpReply {
  /// 0 when no reply came.
  int status = 0;
  HttpHeaders headers;
  /// As it came: never decompressed.
  base::Bytes body;
  /// Why no whole reply came; empty when one did, whatever its status.
  std::string networkError;
};

}  // namespace tessaly::engine
