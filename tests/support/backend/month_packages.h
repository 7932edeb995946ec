#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/bytes.h"

namespace tessaly::test {

/// The list of a month's titles, "Day N" for each day.
std::string MonthTitlesList(int month, int year);
/// A month's package as the content builder writes one: a title and a board for every day of the month, the titles
/// those of `MonthTitlesList` unless `titles` gives the list's text.
base::Bytes MonthPackage(int month, int year, std::optional<std::string_view> titles = std::nullopt);

}  // namespace tessaly::test
