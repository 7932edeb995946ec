/*
 * Computes the editions of a schedule from an epoch, a length and an index, and stores none of
 * them. At turns a moment into an index, and Nth turns the index into start, end and id; both must
 * count in the same unit, days or months.
 */
#include "backend/calendar.h"

#include <algorithm>

#include "backend/site.h"
#include "base/errors.h"
#include "base/random.h"
#include "storage/zvr/hash_value.h"

namespace tessaly::backend {
namespace {

/// Rounds towards minus infinity, so that the edition before the epoch is -1 and not a second 0.
std::int64_t FloorDivide(std::int64_t dividend, std::int64_t divisor) {
  // Division truncates towards zero, so -1 / 7 gives 0; 0 * 7 is above -1, and the result becomes
  // -1. The divisor must be positive.
  const std::int64_t quotient = dividend / divisor;
  return quotient * divisor > dividend ? quotient - 1 : quotient;
}

std::int64_t MonthNumber(base::DateTime time) {
  // A running count of months, so that December 2023 is 24287 and January 2024 is 24288.
  return std::int64_t{time.Year()} * 12 + time.Month() - 1;
}

}  // namespace

std::uint64_t Edition::Seed() const {
  // The same on every compiler, which std::hash is not.
  return base::Random(storage::HashValue::Hash(id)).NextBits();
}

base::DateTime Edition::UpdatedAt(std::span<const base::DateTime> stamps) const {
  return stamps.empty() ? start : *std::ranges::max_element(stamps);
}

Calendar::Calendar(std::string name, base::DateTime epoch, int length, bool isInMonths)
    : _name(std::move(name)),
      _epoch(epoch.WithKind(base::DateTimeKind::Utc)),
      _length(length),
      _isInMonths(isInMonths) {
  if (length < 1) throw base::ArgumentError("An edition lasts at least one day or month");
}

Calendar Calendar::OfDays(std::string name, base::DateTime epoch, int days) {
  return Calendar(std::move(name), epoch, days, false);
}

Calendar Calendar::OfMonths(std::string name, base::DateTime epoch, int months) {
  // Counted from the first of a month, AddMonths lands on a first each time, whatever the lengths
  // of the months.
  const base::DateTime firstOfMonth(epoch.Year(), epoch.Month(), 1, 0, 0, 0, base::DateTimeKind::Utc);
  return Calendar(std::move(name), firstOfMonth, months, true);
}

Edition Calendar::At(base::DateTime time) const {
  // With 3 months from January 2024, May is 4 months on, 4 / 3 gives 1, and edition 1 runs from 1
  // April up to 1 July.
  if (_isInMonths) return Nth(FloorDivide(MonthNumber(time) - MonthNumber(_epoch), _length));
  const std::int64_t length = base::TimeSpan::FromDays(_length).Ticks();
  return Nth(FloorDivide(time.Ticks() - _epoch.Ticks(), length));
}

Edition Calendar::Current(const Site& site) const {
  return At(site.utcNow());
}

Edition Calendar::Nth(std::int64_t index) const {
  const auto startOf = [&](std::int64_t n) {
    if (_isInMonths) return _epoch.AddMonths(static_cast<int>(n * _length));
    return _epoch + base::TimeSpan::FromTicks(n * base::TimeSpan::FromDays(_length).Ticks());
  };
  return {
      .index = index, .start = startOf(index), .end = startOf(index + 1), .id = _name + "-" + std::to_string(index)};
}

}  // namespace tessaly::backend
