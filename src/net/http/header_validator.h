#pragma once

#include <optional>
#include <string_view>

#include "base/enum_names.h"
#include "net/http/header_map.h"

namespace tessaly::net {

enum class HeaderErrorType { None, NullKey, NullValue, EmptyKey, IncorrectSymbolsKey, IncorrectSymbolsValue };
TESSALY_ENUM_NAMES(HeaderErrorType, None, NullKey, NullValue, EmptyKey, IncorrectSymbolsKey, IncorrectSymbolsValue)

/// A name is an HTTP token. A value is printable ASCII without the double quote, parentheses and the backslash.
struct HeaderValidator {
  using Text = std::optional<std::string_view>;

  static HeaderErrorType ValidateHeaderKey(Text key);
  static HeaderErrorType ValidateHeaderValue(Text value);
  /// The name's error comes first.
  static HeaderErrorType ValidateHeaderKeyValue(Text key, Text value);
};

struct HeaderValidatorInternal {
  /// The valid headers. Each invalid one is logged with `url`; with `abortOnError`, the first gives no map at all.
  static std::optional<HeaderMap> ValidateHeadersWithAnalytics(const HeaderMap& headers, std::string_view url,
                                                               bool abortOnError);
};

}  // namespace tessaly::net
