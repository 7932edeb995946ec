/*
 * Checks what the tournament texts and layout come out as: a countdown in two units, the
 * calibration line with its rich-text tags, and the offsets and widths of the layout. The
 * countdown takes its unit names and reading direction from callbacks, which a test can change,
 * while the calibration line is built in one call from a text, a count and a style.
 */
#include <gtest/gtest.h>

#include "tournaments/ui/calibration_label.h"
#include "tournaments/ui/formatter_utils.h"
#include "tournaments/ui/leaderboards_layout_config.h"

namespace tessaly::tournaments {
namespace {

using base::TimeSpan;

// Each unit's text is the last letter of its key. The key must not be empty: its size less one
// would wrap round and substr would throw.
ui::CountdownTexts Units(bool rightToLeft = false) {
  return {[](const std::string& key) { return key.substr(key.size() - 1); },
          [rightToLeft] { return ui::TimeLeftScript{.rightToLeft = rightToLeft}; }};
}

TEST(FormatterUtilsTest, ShowsTwoUnitsByTheSizeOfTheSpan) {
  const FormatterUtils formatter(Units());
  struct Case {
    TimeSpan left;
    const char* shown;
  };
  // The smaller unit has two digits, the larger no padding: 53 hours are 2 days and 5 hours, "2d
  // 05h". 3599 seconds still count in minutes, 60 minutes in hours. Zero is shown; a negative span
  // gives an empty text.
  for (const Case c : {Case{TimeSpan::FromMinutes(60), "1h 00m"}, Case{TimeSpan::FromSeconds(3599), "59m 59s"},
                       Case{TimeSpan::FromDays(1), "1d 00h"}, Case{TimeSpan::FromMinutes(1439), "23h 59m"},
                       Case{TimeSpan::FromSeconds(59), "0m 59s"}, Case{TimeSpan::FromHours(53), "2d 05h"},
                       Case{TimeSpan::Zero(), "0m 00s"}, Case{TimeSpan::FromSeconds(-1), ""}}) {
    EXPECT_EQ(formatter.FormatTime(c.left), c.shown) << c.shown;
  }
}

TEST(FormatterUtilsTest, RightToLeftPutsTheSmallUnitFirstAndUpdateRereadsTheUnits) {
  std::string day = "d";
  // The callback holds day by reference, so the later change reaches it, yet the formatter shows
  // the old unit until Update.
  ui::CountdownTexts texts{[&day](const std::string& key) { return key.ends_with("_d") ? day : std::string("h"); },
                           [] { return ui::TimeLeftScript{.rightToLeft = true}; }};
  FormatterUtils formatter(texts);
  EXPECT_EQ(formatter.FormatTime(TimeSpan::FromHours(53)), "h05 d2");
  day = "T";
  EXPECT_EQ(formatter.FormatTime(TimeSpan::FromHours(53)), "h05 d2");
  formatter.Update();
  EXPECT_EQ(formatter.FormatTime(TimeSpan::FromHours(53)), "h05 T2");
}

// An alpha of 0.6 is 153 of 255, hex 99, and the highlight's 0.5 is 127.5, cut down to 7F: hence
// #99 and #FF7F00 in the expected texts.
const CalibrationLabelStyle kStyle{.highlight = {1, 0.5f, 0, 1}, .descriptionAlpha = 0.6f};

TEST(CalibrationLabelTest, MarksTheRunAndFillsTheCountUnlessOneGameIsLeft) {
  EXPECT_EQ(CalibrationLabelText("Play <c_desc_h>{0} games</c_desc_h> to join.", 3, kStyle),
            "<alpha=#99>Play <color=#FF7F00>3 games</color><alpha=#99> to join.");
  EXPECT_EQ(CalibrationLabelText("Play <c_desc_h>one game</c_desc_h> {0}", 1, kStyle),
            "<alpha=#99>Play <color=#FF7F00>one game</color><alpha=#99> {0}");
  EXPECT_EQ(CalibrationLabelText("No markers, {0}.", 2, kStyle), "<alpha=#99>No markers, 2.");
  // The bundle's text comes from outside: a tag of the label's that it writes besides its markers is taken out, not
  // obeyed, and what the label does not read stays as text.
  EXPECT_EQ(CalibrationLabelText("<size=500>Play</size> <c_desc_h><b>{0}</b> games</c_desc_h> <x>", 3, kStyle),
            "<alpha=#99>Play <color=#FF7F00>3 games</color><alpha=#99> <x>");
}

TEST(CalibrationLabelTest, RightToLeftShapesTheTwoPartsOnTwoLinesAndDropsTheTail) {
  CalibrationLabelStyle style = kStyle;
  style.rightToLeft = true;
  style.shaper = [](std::string_view part) { return "[" + std::string(part) + "]"; };
  // The brackets show what the shaper was handed: the count is already filled in, and the tags
  // stay outside.
  EXPECT_EQ(CalibrationLabelText("before <c_desc_h>{0} inside</c_desc_h> after", 3, style),
            "<alpha=#99>[before ]\n<color=#FF7F00>[3 inside]</color>");
  // Without both markers the text is one part.
  EXPECT_EQ(CalibrationLabelText("plain {0}", 3, style), "<alpha=#99>[plain 3]");
}

TEST(LayoutConfigTest, TopOffsetFollowsTabsDeviceAndOrientation) {
  const LayoutConfig layout;
  EXPECT_EQ(layout.GetLeaderboardTopOffset(false, false, false), 4);
  // With these first two flags, the third alone moves the offset between 16 and 24.
  EXPECT_EQ(layout.GetLeaderboardTopOffset(false, true, true), 16);
  EXPECT_EQ(layout.GetLeaderboardTopOffset(false, true, false), 24);
  EXPECT_EQ(layout.GetLeaderboardTopOffset(true, false, false), 16);
  EXPECT_EQ(layout.GetLeaderboardTopOffset(true, true, false), 12);
  EXPECT_EQ(layout.ButtonWidth(false), 295);
  EXPECT_EQ(layout.ButtonWidth(true), 343);
}

}  // namespace
}  // namespace tessaly::tournaments
