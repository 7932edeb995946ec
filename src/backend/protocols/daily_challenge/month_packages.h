#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"

namespace tessaly::backend {

struct Site;

/// A month of the daily challenge, as its key "M_YYYY" names it.
struct MonthKey {
  int month = 0;
  int year = 0;

  std::string Text() const { return std::to_string(month) + "_" + std::to_string(year); }
  int Index() const { return year * 12 + month - 1; }
  static MonthKey FromIndex(int index) { return {index % 12 + 1, index / 12}; }
  /// None for a text that is no month of the years 1 to 9999.
  static std::optional<MonthKey> Parse(std::string_view text);
};

/// The package that the content service serves for a month, and its version, which changes with its bytes.
struct MonthPackage {
  MonthKey key;
  std::string version;
  base::Bytes bytes;
};

/// The packages of those of `months` that have one, in their order. A month that the served folder "dc/packages" holds
/// as "M_YYYY.zvr" is that file. Any other month is dealt day by day from those drawn months: day N after the first
/// drawn day takes the title and board of drawn day N modulo the number of drawn days, under its own date. Four drawn
/// years thus come round again on the same dates until 2100, and a month never deals a board of the month before it,
/// as long as the drawn days outnumber two months; with fewer, nothing is dealt.
std::vector<MonthPackage> ListMonthPackages(const Site& site, std::span<const MonthKey> months);

/// One month of `ListMonthPackages`.
std::optional<MonthPackage> FindMonthPackage(const Site& site, MonthKey key);

}  // namespace tessaly::backend
