#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "daily_challenge/calendar/day_cell.h"
#include "daily_challenge/daily_challenge_host.h"
#include "daily_challenge/daily_challenge_services.h"
#include "daily_challenge/data/daily_dates.h"
#include "engine/assets/resources.h"
#include "engine/drawing/image.h"
#include "engine/drawing/sprite.h"
#include "engine/scene/node.h"
#include "support/daily_challenge/daily_challenge_test.h"

namespace tessaly::daily_challenge {
namespace {

using base::DateTime;

/// Hands out pictures only when the test says so, and remembers what it was asked.
class HeldPreviews final : public IDailyChallengeLevelPreviewProvider {
 public:
  void GetCalendarDayLevelPreview(DateTime date, SpriteCallback onComplete) override {
    asked.push_back(date);
    // One callback is kept per date, so a second request for the same date replaces the first.
    pending[date] = std::move(onComplete);
  }
  void GetWinScreenLevelPreview(DateTime /*date*/, SpriteCallback /*onComplete*/) override {}
  void UnloadSprite(DateTime date, const base::Ref<engine::Image>& /*image*/) override { released.push_back(date); }

  // The date must have been asked for and not yet delivered. The slot is emptied before the
  // callback runs, so a new request made from inside the callback is not lost.
  void Deliver(DateTime date, base::Ref<engine::Sprite> sprite) { std::exchange(pending[date], nullptr)(sprite); }

  std::vector<DateTime> asked;
  std::vector<DateTime> released;
  std::map<DateTime, SpriteCallback> pending;
};

class DayCellsTest : public test::DailyChallengeTest {
 protected:
  void SetUp() override {
    DailyChallengeTest::SetUp();
    // The tests rely on this today: days 5 to 14 are past and the 25th is still to come.
    SetNow("2024-05-20T12:00:00Z");
    colors->UpdateColors();
    cell =
        ShowOnBlankWindow("daily_challenge/calendar/image_day").GetComponent<DailyChallengeCalendarDayImageBehaviour>();
    // Services go in before any day is bound, since binding a solved day asks for its picture at
    // once.
    cell->UseServices(DailyChallengeServices{.levelPreviews = previews});
  }

  std::shared_ptr<DailyChallengeCalendarDayData> Day(int day, float progress) {
    auto data = std::make_shared<DailyChallengeCalendarDayData>(DateTime(2024, 5, day), progress,
                                                                DailyChallengeDayState::Day, colors, false);
    data->OnClick = [](IDailyChallengeCalendarDayBehaviour&, bool) {};
    // Counts how often the cell asks for the selection ring to be updated.
    data->OnUpdateSelection = [this](IDailyChallengeCalendarDayBehaviour&, bool) { ++ringMoves; };
    return data;
  }

  // The path must exist in the cell's layout, because the result is dereferenced directly.
  engine::Node& Child(std::string_view path) const { return *cell->GetNode().Find(path); }
  static base::Ref<engine::Sprite> Picture() {
    // The tests look at which nodes are active and not at the image, so one sprite serves for any
    // day.
    return &engine::Resources::Require<engine::Sprite>("daily_challenge/sprites/star");
  }

  std::shared_ptr<HeldPreviews> previews = std::make_shared<HeldPreviews>();
  std::shared_ptr<DailyChallengeCalendarDayColorConfig> colors =
      std::make_shared<DailyChallengeCalendarDayColorConfig>();
  base::Ref<DailyChallengeCalendarDayImageBehaviour> cell;
  int ringMoves = 0;
};

TEST_F(DayCellsTest, ASolvedDayShowsAStarUntilItsPictureComesThenThePictureUnderTheRing) {
  cell->SetData(Day(12, 1), DailyChallengeTimeManager::Today(), /*isSelected=*/true);
  ASSERT_EQ(previews->asked, std::vector<DateTime>{DateTime(2024, 5, 12)});
  EXPECT_TRUE(Child("star").IsActive());
  EXPECT_FALSE(Child("picture/image").IsActive());
  EXPECT_FALSE(Child("numbers").IsActive());
  // While the star stands in for the picture, the cell keeps its default selection.
  EXPECT_TRUE(cell->UseDefaultSelection());

  previews->Deliver(DateTime(2024, 5, 12), Picture());
  EXPECT_FALSE(Child("star").IsActive());
  EXPECT_TRUE(Child("picture/image").IsActive());
  EXPECT_FALSE(Child("back").IsActive());
  EXPECT_FALSE(cell->UseDefaultSelection()) << "the page's ring goes over the picture";
  // Binding the selected day did not move the ring; the one update comes from the delivery.
  EXPECT_EQ(ringMoves, 1);
}

TEST_F(DayCellsTest, RebindingToAnotherDayReleasesThePictureAndIgnoresALateOne) {
  cell->SetData(Day(12, 1), DailyChallengeTimeManager::Today(), false);
  previews->Deliver(DateTime(2024, 5, 12), Picture());
  cell->SetData(Day(13, 1), DailyChallengeTimeManager::Today(), false);
  // Binding day 13 gives back the picture of day 12, and the cell has none until a new one
  // arrives.
  EXPECT_EQ(previews->released, std::vector<DateTime>{DateTime(2024, 5, 12)});
  EXPECT_FALSE(cell->IsSpriteSet());

  // The request for day 13 is still held by the provider when the cell moves on.
  cell->SetData(Day(14, 1), DailyChallengeTimeManager::Today(), false);
  previews->Deliver(DateTime(2024, 5, 13), Picture());
  EXPECT_FALSE(cell->IsSpriteSet()) << "day 13's picture came after the cell moved to day 14";
  EXPECT_TRUE(Child("star").IsActive());
}

TEST_F(DayCellsTest, OpenAndFutureDaysShowTheirNumberAndAskForNoPicture) {
  struct Case {
    int day;
    float progress;
  };
  // Two past days, one untouched and one at 0.4, and a future day. Partial progress counts as
  // open, so day 6 shows its number like the others.
  for (const Case& c : std::vector<Case>{{5, 0}, {6, 0.4f}, {25, 0}}) {
    cell->SetData(Day(c.day, c.progress), DailyChallengeTimeManager::Today(), false);
    EXPECT_TRUE(Child("numbers").IsActive()) << c.day;
    EXPECT_TRUE(Child("back").IsActive()) << c.day;
    EXPECT_FALSE(Child("star").IsActive()) << c.day;
    EXPECT_TRUE(cell->UseDefaultSelection()) << c.day;
  }
  EXPECT_TRUE(previews->asked.empty());
  // The cell still holds the last day bound in the loop.
  EXPECT_EQ(cell->IsLocked(), true) << "the 25th is after today";
}

}  // namespace
}  // namespace tessaly::daily_challenge
