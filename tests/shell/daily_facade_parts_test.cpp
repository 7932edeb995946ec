/*
 * Checks three small helpers of the daily challenge: the conversion of star corners to viewport
 * points, the adapter that gathers notifications, and the provider of shared level previews. The
 * adapter and the provider both work through callbacks, one asking its subscribers for reminders
 * and the other handing out sprites whose uses it counts.
 */
#include <gmock/gmock.h>

#include "engine/assets/resources.h"
#include "engine/canvas/screen_camera.h"
#include "engine/drawing/image.h"
#include "engine/scene/node.h"
#include "shell/features/daily_challenge/daily_challenge_level_preview_provider.h"
#include "shell/features/daily_challenge/daily_challenge_notification_adapter.h"
#include "shell/features/daily_challenge/star_corners.h"
#include "support/platform/platform_test.h"

namespace tessaly::shell {
namespace {

using engine::Vec2;
using engine::ScreenCamera::ViewportToWorld;

class DailyFacadeParts : public test::PlatformTest {};

TEST_F(DailyFacadeParts, TheStarsWorldCornersBecomeItsLowerLeftAndUpperRightViewportPoints) {
  const Vec2 a = ViewportToWorld({0.25f, 0.4f});
  const Vec2 b = ViewportToWorld({0.75f, 0.6f});
  // Upright, and as a mirrored window gives them.
  for (const StarCorners& corners :
       {StarCorners{a, Vec2{a.x, b.y}, b, Vec2{b.x, a.y}}, StarCorners{Vec2{b.x, a.y}, b, Vec2{a.x, b.y}, a}}) {
    // In the mirrored order the first and third corners are (0.75, 0.4) and (0.25, 0.6), so the
    // result has to be sorted by axis and not taken by position.
    const auto viewport = ToStarViewportCorners(corners);
    EXPECT_NEAR(viewport[0].x, 0.25f, 1e-4);
    EXPECT_NEAR(viewport[0].y, 0.4f, 1e-4);
    EXPECT_NEAR(viewport[1].x, 0.75f, 1e-4);
    EXPECT_NEAR(viewport[1].y, 0.6f, 1e-4);
  }
}

TEST_F(DailyFacadeParts, RemindersAreAskedForAtEachPlanAndKeepTheirIdsBits) {
  DailyChallengeNotificationAdapter adapter;
  EXPECT_TRUE(adapter.GetNotifications().empty());
  // GetNotifications raises this event and the handler adds to the adapter during that call; with
  // no subscriber the list above was empty.
  adapter.NotificationsRequest.Subscribe([&] {
    adapter.AddNotifications({{.Id = 0xfffffffeu, .Title = "Today's puzzle", .Body = "Waiting", .LargeIcon = "x"}});
  });
  const auto reminders = adapter.GetNotifications();
  ASSERT_EQ(reminders.size(), 1u);
  // The unsigned 0xfffffffe, 4294967294, keeps its 32 bits and reads as -2 when signed.
  EXPECT_EQ(reminders[0].Id, -2);
  EXPECT_EQ(reminders[0].Priority, NotificationPriority::DailyChallenges);
  EXPECT_EQ(reminders[0].Title, "Today's puzzle");
  EXPECT_EQ(reminders[0].LargeIcon, "");
}

TEST_F(DailyFacadeParts, DaysAlikeByThreeShareOnePreviewUntilTheLastLetsItGo) {
  engine::Resources::Mount();
  DailyChallengeLevelPreviewProvider previews;
  EXPECT_EQ(DailyChallengeLevelPreviewProvider::SpriteName(base::DateTime(2024, 3, 7)), "test_nono_preview1");
  auto& first = engine::Node::Create("first").AddComponent<engine::Image>();
  auto& second = engine::Node::Create("second").AddComponent<engine::Image>();
  previews.GetCalendarDayLevelPreview(base::DateTime(2024, 3, 4),
                                      [&](base::Ref<engine::Sprite> sprite) { first.SetSprite(sprite); });
  // The 4th and the 7th both leave 1 when divided by three, so they use one sprite and its count
  // goes to 2.
  previews.GetCalendarDayLevelPreview(base::DateTime(2024, 3, 7),
                                      [&](base::Ref<engine::Sprite> sprite) { second.SetSprite(sprite); });
  ASSERT_TRUE(first.GetSprite());
  EXPECT_EQ(first.GetSprite(), second.GetSprite());
  EXPECT_EQ(previews.Usages("test_nono_preview1"), 2);
  // A release goes by the image, and each image gives back one use: 2 to 1 to 0.
  previews.UnloadSprite({}, &first);
  EXPECT_EQ(previews.Usages("test_nono_preview1"), 1);
  previews.UnloadSprite({}, &second);
  EXPECT_EQ(previews.Usages("test_nono_preview1"), 0);
}

}  // namespace
}  // namespace tessaly::shell
