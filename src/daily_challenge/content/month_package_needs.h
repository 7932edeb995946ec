#pragma once

#include <optional>
#include <string_view>

#include "daily_challenge/content/month_titles.h"
#include "net/packages/package_contents.h"

namespace tessaly::daily_challenge {

/// What the calendar and a day's level read of the package of the month that `monthKey` ("M_YYYY") names: its titles,
/// a list with an entry for every day of the month, and its boards, a board that reads for every day. None for a key
/// that names no month. The titles read are put in `titles` when it is given, so that they are read once.
std::optional<net::PackageNeeds> MonthPackageNeeds(std::string_view monthKey,
                                                   std::optional<MonthTitles>* titles = nullptr);

}  // namespace tessaly::daily_challenge
