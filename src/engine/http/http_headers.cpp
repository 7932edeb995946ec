/*
 * Keeps headers as a list of pairs that is searched without regard to case. Both the constructor
 * and `Append` go through `Set`, so each stored header has passed `IsValid` and no name is stored
 * twice.
 */
#include "engine/http/http_headers.h"

#include <algorithm>

#include "base/errors.h"
#include "base/strings.h"

namespace tessaly::engine {
namespace {

using namespace std::string_view_literals;

auto FindHeader(auto& headers, std::string_view name) {
  return std::ranges::find_if(headers, [&](const auto& header) { return base::EqualsIgnoreCase(header.first, name); });
}

bool IsTokenCharacter(char c) {
  // Bytes from 0x80 up fail as well: they are negative where `char` is signed, and above 0x7F
  // where it is not.
  return c > ' ' && c < 0x7F && !base::Contains(R"("(),/:;<=>?@[\]{})", {&c, 1});
}

}  // namespace

HttpHeaders::HttpHeaders(std::initializer_list<Header> headers) {
  for (const auto& [name, value] : headers) Set(name, value);
}

bool HttpHeaders::IsValid(std::string_view name, std::string_view value) {
  // The `sv` suffix keeps the NUL in the set; a plain literal would end before it.
  return !name.empty() && std::ranges::all_of(name, IsTokenCharacter) && value.find_first_of("\r\n\0"sv) == value.npos;
}

void HttpHeaders::Set(std::string_view name, std::string_view value) {
  // The value may be a secret, so the message leaves it out.
  if (!IsValid(name, value)) throw base::ArgumentError("invalid character in the header " + std::string(name));
  if (const auto header = FindHeader(_headers, name); header != _headers.end()) {
    // The name keeps its first spelling: setting "accept" after "Accept" changes only the value.
    header->second = value;
  } else {
    _headers.emplace_back(name, value);
  }
}

void HttpHeaders::Append(std::string_view name, std::string_view value) {
  const auto earlier = Find(name);
  // With "a" stored, appending "b" gives "a, b".
  Set(name, (earlier ? *earlier + ", " : "").append(value));
}

std::optional<std::string> HttpHeaders::Find(std::string_view name) const {
  const auto header = FindHeader(_headers, name);
  return header == _headers.end() ? std::nullopt : std::optional(header->second);
}

}  // namespace tessaly::engine
