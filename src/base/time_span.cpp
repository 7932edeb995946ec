/*
 * Writes a negative span as a minus sign and its negation; as negating `MinValue()` saturates to a
 * positive span, the recursion ends after one step.
 */
#include "base/time_span.h"

#include "base/format.h"

namespace tessaly::base {

std::string TimeSpan::ToString() const {
  if (_ticks < 0) return "-" + (-*this).ToString();
  std::string text = Days() ? Format("{0}.", Days()) : "";
  text += Format("{0:00}:{1:00}:{2:00}", Hours(), Minutes(), Seconds());
  if (const auto fraction = _ticks % kTicksPerSecond) text += Format(".{0:D7}", fraction);
  return text;
}

}  // namespace tessaly::base
