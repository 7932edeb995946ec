/*
 * Turns a request line's target into a `Request`, builds the plain replies, and matches and
 * escapes paths. `Request::For` cuts the target at its separators first and decodes each piece
 * afterwards, so an escaped separator stays part of its piece. `PercentEncode` is the way back for
 * paths.
 */
#include "backend/message.h"

#include "base/json.h"
#include "base/strings.h"

namespace tessaly::backend {
namespace {

std::string PercentDecode(std::string_view text) {
  std::string decoded;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      decoded += text[i];
      continue;
    }
    // At the end of the text `substr` gives fewer than two characters, down to none for a lone
    // final "%", hence the check for an empty result.
    const auto byte = base::FromHex(text.substr(i + 1, 2));
    if (!byte || byte->empty()) throw base::FormatError("A broken escape in the address");
    decoded += base::AsText(*byte);
    i += 2;
  }
  return decoded;
}

/// The parts before and after the first `separator`; the second is empty when there is none.
std::pair<std::string_view, std::string_view> Cut(std::string_view text, char separator) {
  const std::size_t at = text.find(separator);
  return {text.substr(0, at), at == text.npos ? "" : text.substr(at + 1)};
}

}  // namespace

Request Request::For(engine::HttpMethod method, std::string_view target) {
  const auto [path, query] = Cut(target, '?');
  Request request{.method = method, .path = PercentDecode(path)};
  // The plus signs become spaces before decoding, so "%2B" still yields a real plus. Of a repeated
  // name, the last value stays.
  for (const std::string& pair : base::Split(base::ReplaceAll(query, "+", " "), '&', base::EmptyParts::Skip)) {
    const auto [name, value] = Cut(pair, '=');
    request.query[PercentDecode(name)] = PercentDecode(value);
  }
  return request;
}

Reply StatusReply(int status) {
  return {{.status = status}};
}

Reply JsonReply(const base::Value& value) {
  return {
      {.status = 200, .headers = {{"Content-Type", "application/json"}}, .body = base::ToBytes(base::ToJson(value))}};
}

Reply BytesReply(base::Bytes bytes) {
  return {{.status = 200, .headers = {{"Content-Type", "application/octet-stream"}}, .body = std::move(bytes)}};
}

bool RouteMatches(std::string_view route, std::string_view path) {
  return route.ends_with('*') ? path.starts_with(route.substr(0, route.size() - 1)) : path == route;
}

std::string PercentEncode(std::string_view text) {
  std::string encoded;
  for (const char& c : text) {
    const bool isAlphanumeric = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    // Works byte by byte, so a UTF-8 "é" becomes "%C3%A9".
    if (isAlphanumeric || base::Contains("-._~/", {&c, 1})) {
      encoded += c;
    } else {
      encoded += '%' + base::ToUpperAscii(base::ToHex(base::AsBytes({&c, 1})));
    }
  }
  return encoded;
}

}  // namespace tessaly::backend
