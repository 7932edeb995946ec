/*
 * Prepares a configuration value for conversion to the type that the caller asked for. Convert in
 * the header passes the found value through Coerce, then reads it as that type, and sends a
 * failure to ReportBadValue.
 */
#include "platform/config/config_controller.h"

#include <cmath>

#include "base/numbers.h"
#include "platform/analytics/zorvane_analytics.h"

namespace tessaly::platform {

namespace {

// Text that does not parse is kept as it was, which leaves the verdict to the conversion that
// follows.
template <class T>
base::Value ParsedOr(const std::optional<T>& parsed, const base::Value& original) {
  return parsed ? base::Value(*parsed) : original;
}

}  // namespace

base::Value IConfigController::Coerce(const base::Value& value, Kind wanted) {
  // Map is what KindOf gives for whatever is not a boolean or a number, so strings and records
  // pass unchanged.
  if (wanted == Kind::Map) return value;
  if (value.IsText()) {
    const std::string& text = value.AsText();
    if (wanted == Kind::Bool) return ParsedOr(base::ParseBool(text), value);
    return wanted == Kind::Integer ? ParsedOr(base::ParseInt64(text), value) : ParsedOr(base::ParseDouble(text), value);
  }
  // Any number but zero is true: 0.5 gives true, 0 gives false.
  if (wanted == Kind::Bool) return value.IsNumber() ? base::Value(value.AsReal() != 0) : value;
  // Only numbers are wanted from here on, so true becomes 1 and false 0.
  if (value.IsBool()) return int{value.AsBool()};
  // Rounds instead of cutting off. In the default rounding mode halves go to the even neighbour:
  // 2.5 gives 2, 3.5 gives 4.
  if (wanted == Kind::Integer && value.GetKind() == Kind::Real) return std::nearbyint(value.AsReal());
  return value;
}

void IConfigController::ReportBadValue(std::string_view key, const std::exception& error) {
  ZorvaneAnalytics::WrappersException(Tag, HandledExceptionReason::parse_error, key, error.what());
}

}  // namespace tessaly::platform
