#pragma once

#include <map>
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
};

using Reply = engine::HttpReply;

/// Without a body.
Reply StatusReply(int status);
/// Both are a 200.
Reply JsonReply(const base::Value& value);
Reply BytesReply(base::Bytes bytes);

/// Escapes everything but letters, digits, "-._~" and the slash.
std::string PercentEncode(std::string_view text);

}  // namespace tessaly::backend
