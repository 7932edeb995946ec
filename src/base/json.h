#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/value.h"

namespace tessaly::base {

/// Throws `FormatError` for a text that is not JSON or is nested absurdly deep. Of two equal keys the later wins.
Value ParseJson(std::string_view text);
std::optional<Value> TryParseJson(std::string_view text);

/// Compact JSON. Numbers that are not finite are written as null.
std::string ToJson(const Value& value);

/// `text` as a JSON string, with its quotes.
std::string QuoteJson(std::string_view text);

}  // namespace tessaly::base
