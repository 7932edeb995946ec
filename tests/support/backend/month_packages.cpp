/*
 * Writes a month's titles and boards as JSON lists and packs them together. EveryDay makes both
 * lists, so they have the same keys, one for each day of the month.
 */
#include "support/backend/month_packages.h"

#include "base/date_time.h"
#include "base/format.h"
#include "storage/zvr/zvr_package_writer.h"

namespace tessaly::test {

namespace {

/// The entries of the month's days, each from its key, as a JSON list.
template <class Entry>
std::string EveryDay(int month, int year, const Entry& entry) {
  std::string list = "[";
  for (int day = 1, last = base::DateTime::DaysInMonth(year, month); day <= last; ++day) {
    // The 5th of March 2024 becomes "05.03.2024".
    const std::string key = base::Format("{0:D2}.{1:D2}.{2}", day, month, year);
    // The value goes between the quotes unescaped, so an entry must not return quotes or
    // backslashes.
    list += (day == 1 ? R"({"key":")" : R"(,{"key":")") + key + R"(","value":")" + entry(day) + R"("})";
  }
  return list + "]";
}

}  // namespace

std::string MonthTitlesList(int month, int year) {
  return EveryDay(month, year, [](int day) { return "Day " + std::to_string(day); });
}

base::Bytes MonthPackage(int month, int year, std::optional<std::string_view> titles) {
  const std::string boards =
      EveryDay(month, year, [](int) { return std::string("xkolipsogpltietnityomvaeg,,,20,3,0"); });
  // March 2024 gives the entries "dc03_2024" and "dc03_2024_boards". Given titles are packed as
  // they are, unchecked, so a test can also pack a list that does not parse.
  return storage::WriteZvrPackage(
      {{base::Format("dc{0:D2}_{1}", month, year), base::ToBytes(titles.value_or(MonthTitlesList(month, year)))},
       {base::Format("dc{0:D2}_{1}_boards", month, year), base::ToBytes(boards)}},
      true);
}

}  // namespace tessaly::test
