#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "base/bytes.h"
#include "base/value.h"
#include "engine/http/http_call.h"

namespace tessaly::backend {

/// A request as a protocol sees it, whatever carried it.
struct Request {
  /// `target` is the path and query as they stand in the request line. Throws `FormatError` for a broken escape.
  static Request For(engine::HttpMethod method, std::string_view target);

  engine::HttpMethod method = engine::HttpMethod::Get;
  /// Decoded, so it may hold anything: it becomes a file's path only through `base::SafePath`.
  std::string path;
  /// For a route that ends in "*": what the star stood for.
  std::string rest;
  std::map<std::string, std::string, std::less<>> query;
  engine::HttpHeaders headers;
  /// Already gunzipped.
  base::Bytes body;
  /// The protocol's own failure that the failure switches play for this request, such as "no_edition"; empty for none.
  std::string failure;
};

/// An answer, and how it travels. Most go at once and whole; the failure switches can hold one back or cut it off,
/// which both the loopback server and the test network play.
struct Reply : engine::HttpReply {
  /// Seconds of silence before the answer starts, such as beyond a client's time-out.
  double delaySeconds = 0;
  /// When set, the headers go with the whole body's length, then only this many bytes of the body, and then nothing
  /// until the client gives up.
  std::optional<std::size_t> stallAfterBytes;
  /// Filler bytes that follow the body, made as they are sent so that none is held: a reply longer than any client
  /// takes. `kEndless` sends until the client gives up.
  std::uint64_t extraBytes = 0;
  /// When false, the body and the filler go in chunks, without a declared length.
  bool declaresLength = true;

  static constexpr std::uint64_t kEndless = UINT64_MAX;
};

/// Without a body.
Reply StatusReply(int status);
/// Both are a 200.
Reply JsonReply(const base::Value& value);
Reply BytesReply(base::Bytes bytes);

/// Whether `path` is `route`, or begins with it when the route ends in "*".
bool RouteMatches(std::string_view route, std::string_view path);

/// Escapes everything but letters, digits, "-._~" and the slash.
std::string PercentEncode(std::string_view text);

}  // namespace tessaly::backend
