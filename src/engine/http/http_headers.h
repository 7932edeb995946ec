#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tessaly::engine {

/// The headers of a request or a reply, in order. Names keep their case and are found without regard to it.
class HttpHeaders {
 public:
  using Header = std::pair<std::string, std::string>;

  HttpHeaders() = default;
  HttpHeaders(std::initializer_list<Header> headers);

  /// False when the name is no token, or the value holds a CR, LF or NUL and so could smuggle in other headers.
  static bool IsValid(std::string_view name, std::string_view value);

  /// Adds the header, or replaces its value in place. Throws `ArgumentError` unless it is valid.
  void Set(std::string_view name, std::string_view value);
  /// As `Set`, but an earlier value is kept and the new one follows it after a comma.
  void Append(std::string_view name, std::string_view value);
  std::optional<std::string> Find(std::string_view name) const;

  auto begin() const { return _headers.begin(); }
  auto end() const { return _headers.end(); }
  bool empty() const { return _headers.empty(); }

 private:
  std::vector<Header> _headers;
};

}  // namespace tessaly::engine
