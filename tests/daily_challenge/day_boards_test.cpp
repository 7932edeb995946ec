/*
 * Checks the name of a month's boards resource, and that a day's line is found in its JSON list by
 * the full date, as in 01.05.2024. A text that is empty, broken or not a list gives no line
 * instead of an error.
 */
#include <gmock/gmock.h>

#include "daily_challenge/content/day_boards.h"

namespace tessaly::daily_challenge {
namespace {

using base::DateTime;

TEST(DayBoards, AMonthsBoardsGiveEachDayItsOwnLineAndAnythingElseGivesNone) {
  EXPECT_EQ(MonthBoardsResourceName(5, 2024), "dc05_2024_boards");

  // The entry of 3 May has a number for its value, so that day gives no line although its key is
  // present.
  constexpr const char* kMonth =
      R"([{"key":"01.05.2024","value":"abcdefghijklmnopqrst,,,20,3,0"},)"
      R"({"key":"02.05.2024","value":"bcdefghijklmnopqrstu,,,20,3,0"},{"key":"03.05.2024","value":7}])";
  const struct {
    DateTime day;
    const char* boards;
    std::optional<std::string> line;
  } kCases[] = {
      {{2024, 5, 1}, kMonth, "abcdefghijklmnopqrst,,,20,3,0"},
      {{2024, 5, 2}, kMonth, "bcdefghijklmnopqrstu,,,20,3,0"},
      // The same day of another month or year is another day.
      {{2024, 6, 1}, kMonth, std::nullopt},
      {{2025, 5, 1}, kMonth, std::nullopt},
      {{2024, 5, 3}, kMonth, std::nullopt},
      {{2024, 5, 1}, "", std::nullopt},
      {{2024, 5, 1}, R"({"key":"01.05.2024","value":"abcdefghijklmnopqrst,,,20,3,0"})", std::nullopt},
      {{2024, 5, 1}, "[1, null, []", std::nullopt},
  };
  for (const auto& each : kCases) {
    SCOPED_TRACE(each.day.ToString() + " in " + each.boards);
    EXPECT_EQ(DayBoardLine(each.day, each.boards), each.line);
  }
}

}  // namespace
}  // namespace tessaly::daily_challenge
