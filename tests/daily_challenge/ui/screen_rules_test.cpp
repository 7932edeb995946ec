/*
 * Checks the screens' sizing and visibility rules as plain functions, with no application, scene
 * or window. Numbers go in and a result comes out, so the tests share no state and may run in any
 * order. Most use a table of cases placed around a rule's limits, and print the case's input when
 * it fails.
 */
#include <gtest/gtest.h>

#include "daily_challenge/calendar/calendar_layout.h"
#include "daily_challenge/screens/banner.h"
#include "daily_challenge/screens/result_layout.h"
#include "daily_challenge/screens/result_screens.h"
#include "daily_challenge/screens/screen_fitting.h"

namespace tessaly::daily_challenge {
namespace {

TEST(DailyScreenRules, APhoneRowSharesThePageWidthAmongItsSevenDays) {
  // The results fit the width less both paddings and seven cells, shared by seven, minus one: (340
  // - 238) / 7 - 1 = 13.5714, and below (390 - 32 - 308) / 7 - 1 = 6.1428.
  EXPECT_NEAR(DailyChallengeCalendarLayoutGroupSpacesController::PhoneSpacing(340, 0, 0, 34, 7), 13.5714f, 1e-3);
  EXPECT_NEAR(DailyChallengeCalendarLayoutGroupSpacesController::PhoneSpacing(390, 16, 16, 44, 7), 6.1428f, 1e-3);
}

TEST(DailyScreenRules, ViewportCornersBecomeARectFromTheCanvasCentre) {
  struct Case {
    StarViewportCorners corners;
    engine::Vec2 position;
    engine::Vec2 size;
  };
  for (const Case& c : std::vector<Case>{{{{{0.25f, 0.25f}, {0.75f, 0.75f}}}, {0, 0}, {500, 1000}},
                                         {{{{0, 0}, {0.1f, 0.05f}}}, {-450, -950}, {100, 100}},
                                         // Mirrored corners, as the calendar gives them in Arabic.
                                         {{{{0.75f, 0.25f}, {0.25f, 0.75f}}}, {0, 0}, {500, 1000}}}) {
    // The position is the rect's middle measured from the canvas centre. For the corners 0, 0 and
    // 0.1, 0.05 the middle is 0.05, 0.025, which gives (0.05 - 0.5) * 1000 = -450 and (0.025 -
    // 0.5) * 2000 = -950. Swapped corners must still give a positive size.
    const auto placement = DailyChallengeUiUtils::SetRectByCorners(c.corners, {1000, 2000});
    EXPECT_NEAR(placement.AnchoredPosition.x, c.position.x, 1e-3);
    EXPECT_NEAR(placement.AnchoredPosition.y, c.position.y, 1e-3);
    EXPECT_NEAR(placement.SizeDelta.x, c.size.x, 1e-3);
    EXPECT_NEAR(placement.SizeDelta.y, c.size.y, 1e-3);
  }
}

TEST(DailyScreenRules, TheLoseTitleShowsWholePercentsWithinZeroAndAHundred) {
  struct Case {
    float progress;
    int percent;
  };
  // Fractions are cut, not rounded: 0.999 gives 99, so 100 is not shown before the end. Values
  // outside the range are held at 0 and 100.
  for (const Case& c : std::vector<Case>{{0, 0}, {0.999f, 99}, {0.5f, 50}, {1.2f, 100}, {-0.3f, 0}})
    EXPECT_EQ(DailyChallengeLoseScreen::CompletedPercent(c.progress), c.percent) << c.progress;
}

TEST(DailyScreenRules, TheBannerButtonFitsItsLabelAndNarrowsItOnlyWhenTheRoomRunsOut) {
  struct Case {
    float label, content;
    float labelWidth;
    bool narrowed;
    float labelX, contentX, buttonWidth;
  };
  // A room of 190 leaves 174 for the label, the content and the back's offset of 18.5.
  for (const Case& c : std::vector<Case>{{20, 0, 20, false, 0, 14, 90.5f},
                                         {40, 0, 40, false, 0, 24, 90.5f},
                                         {200, 0, 155.5f, true, 0, 81.75f, 192.5f},
                                         {60, 48, 60, false, -24, 34, 145},
                                         {150, 48, 107.5f, true, -24, 57.75f, 192.5f}}) {
    // The button is the label, the content and 18.5 on both sides, but at least 72 + 18.5 = 90.5:
    // 60 + 48 + 37 = 145, while 20 + 37 falls short and gets 90.5. A label that is too long gets
    // what the content leaves of 174 - 18.5 = 155.5, so beside 48 it has 107.5. The label moves
    // left by half the content, and the content sits 4 beyond half the label: 60 / 2 + 4 = 34.
    const auto layout = DailyChallengeBannerController::LayOutButton(190, c.label, c.content, 72, 18.5f);
    EXPECT_FLOAT_EQ(layout.LabelWidth, c.labelWidth) << c.label << "+" << c.content;
    EXPECT_EQ(layout.LabelNarrowed, c.narrowed) << c.label << "+" << c.content;
    EXPECT_FLOAT_EQ(layout.LabelX, c.labelX) << c.label << "+" << c.content;
    EXPECT_FLOAT_EQ(layout.ContentX, c.contentX) << c.label << "+" << c.content;
    EXPECT_FLOAT_EQ(layout.ButtonWidth, c.buttonWidth) << c.label << "+" << c.content;
  }
}

TEST(DailyScreenRules, AnAspectDependentPartShowsOnTabletsAndOnPhonesTallerThanOnePointEight) {
  struct Case {
    bool isTablet;
    float width, height;
    bool shown;
  };
  // The limit itself is excluded: 1800 / 1000 is exactly 1.8 and stays hidden, 1801 shows. A
  // tablet shows the part in either orientation, and a phone's size of zero counts as not shown.
  for (const Case& c : std::vector<Case>{{false, 1000, 1800, false},
                                         {false, 1000, 1801, true},
                                         {false, 390, 844, true},
                                         {false, 750, 1334, false},
                                         {true, 1536, 2048, true},
                                         {true, 2048, 1536, true},
                                         {false, 0, 0, false}})
    EXPECT_EQ(DailyChallengeObjectStateController::IsShown(c.isTablet, c.width, c.height), c.shown)
        << c.width << "x" << c.height;
}

}  // namespace
}  // namespace tessaly::daily_challenge

namespace tessaly::daily_challenge {
namespace {

TEST(DailyScreenRules, ADynamicSpaceGrowsWithTheSafeAreaOnlyOnTabletsWithWidgetsOrWhenAskedTo) {
  struct Case {
    bool tablet, widgets, forNoWidgets;
    // Empty means that the rule sets no height at all, which differs from a height of 0.
    std::optional<float> height;
  };
  // The height is the share of the full one, 1000 * 0.25 = 250. A phone gets none even with both
  // other conditions met, and a tablet needs either of them.
  for (const Case& c : std::vector<Case>{{false, true, true, std::nullopt},
                                         {true, false, false, std::nullopt},
                                         {true, true, false, 250.f},
                                         {true, false, true, 250.f}})
    EXPECT_EQ(DailyChallengeWinScreenDynamicEmptySpace::DynamicHeight(c.tablet, c.widgets, c.forNoWidgets, 1000, 0.25f),
              c.height)
        << c.tablet << c.widgets << c.forNoWidgets;
}

TEST(DailyScreenRules, TheLevelPreviewShrinksAsItsFrameScrollsUpToTheViewsTop) {
  struct Case {
    // With the foot at 7.5 the frame has 2.5 units under the edge, half a unit less than its
    // height of 3, so the scale is 1 - 0.5. At 9 the sum would be -1, and the lower limit of 0.4
    // holds.
    float frameBottom;
    float scale;
  };
  // A frame 3 units high under a top edge at 10: whole while its foot is 3 units or more under the edge, then smaller
  // by a unit's worth for each unit it rises, and never under 0.4.
  for (const Case& c : std::vector<Case>{{0, 1}, {7, 1}, {7.5f, 0.5f}, {7.6f, 0.4f}, {9, 0.4f}})
    EXPECT_NEAR(DailyChallengeGameResultScreen::LevelPreviewScale(10, c.frameBottom, 3, 1), c.scale, 1e-4)
        << c.frameBottom;
  // Counted in the rule's world units.
  EXPECT_NEAR(DailyChallengeGameResultScreen::LevelPreviewScale(1, 0.55f, 0.3f, 0.1f), 1, 1e-4);
  // The foot is 0.25 under the edge, 0.05 short of the height 0.3. Divided by the unit of 0.1 that
  // is half a unit, so the scale is 0.5, as for 7.5 above.
  EXPECT_NEAR(DailyChallengeGameResultScreen::LevelPreviewScale(1, 0.75f, 0.3f, 0.1f), 0.5f, 1e-4);
}

}  // namespace
}  // namespace tessaly::daily_challenge
