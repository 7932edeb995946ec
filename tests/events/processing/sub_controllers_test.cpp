/*
 * Checks three small services of the framework: theme values, translations and rewards. Theme
 * lookups go to providers registered for an event or for a numbered part of it, and a flag decides
 * whether a miss may be answered by another provider of the same event. Translations follow a
 * similar pattern, with a flag that lets the game's own texts fill in. The reward test follows one
 * reward through to the host.
 */
#include <gtest/gtest.h>

#include <map>

#include "events/processing/sub_controllers/sub_controller_localization.h"
#include "events/processing/sub_controllers/sub_controller_rewards.h"
#include "events/processing/sub_controllers/sub_controller_themes.h"
#include "presentation/themes/theme_manager.h"
#include "support/events/events_framework_test.h"
#include "support/presentation/presentation_test.h"

namespace tessaly::events {
namespace {

/// Colours by key, and the themes it was switched to.
struct MapProvider final : IEventThemesProvider {
  explicit MapProvider(std::map<std::string, engine::Color> colors) : colors(std::move(colors)) {}

  std::map<std::string, engine::Color> colors;
  std::vector<std::string> themes;

  void SetTheme(const std::string& themeName) override { themes.push_back(themeName); }
  // A missing key gives no value instead of a default colour, so that the search can go on to
  // another provider.
  std::optional<engine::Color> GetColor(std::string_view key) const override {
    const auto found = colors.find(std::string(key));
    return found == colors.end() ? std::nullopt : std::optional(found->second);
  }
  std::optional<presentation::ThemeSprite> GetSpriteExtended(std::string_view) const override { return {}; }
  std::optional<bool> GetState(std::string_view) const override { return {}; }
};

// Two distinct colours show which provider answered.
const engine::Color kRed{1, 0, 0, 1};
const engine::Color kBlue{0, 0, 1, 1};

using ThemesSubController = test::EngineTest;

TEST_F(ThemesSubController, PartsFallBackToTheWholeEventOnlyWhenAskedAndEveryProviderFollowsTheTheme) {
  SubControllerThemes themes;
  themes.Initialize();
  const auto self = std::make_shared<MapProvider>(std::map<std::string, engine::Color>{{"bg", kRed}});
  const auto part = std::make_shared<MapProvider>(std::map<std::string, engine::Color>{{"title", kBlue}});
  // Without a part number the provider serves the whole event; the next call registers one for
  // part 2 of the same event.
  themes.AddThemesProvider(101, 7, self);
  themes.AddThemesProvider(101, 7, 2, part);
  // A provider is given the current theme as soon as it is added, before any theme change.
  EXPECT_EQ(self->themes.size(), 1u);

  EXPECT_EQ(themes.GetColor(101, 7, 2, "title", false, false), kBlue);
  // "bg" belongs to the whole event, so part 2 finds it only when the last argument allows the
  // fallback, as the next line does.
  EXPECT_FALSE(themes.GetColor(101, 7, 2, "bg", false, false));
  EXPECT_EQ(themes.GetColor(101, 7, 2, "bg", false, true), kRed);
  EXPECT_FALSE(themes.GetColor(101, 7, "title", false, false));
  // The fallback also works the other way: the whole event lacks "title" and borrows it from part
  // 2.
  EXPECT_EQ(themes.GetColor(101, 7, "title", false, true), kBlue);
  // Event 8 has no providers, and the fallback does not cross over to event 7.
  EXPECT_FALSE(themes.GetColor(101, 8, "bg", false, true));

  int changes = 0;
  themes.ThemeChanged.Subscribe([&] {
    ++changes;
    // Inside the callback the part already counts two themes, one from its registration and one
    // from this change. Providers must switch before subscribers are told, or these would read
    // colours of the old theme.
    EXPECT_EQ(part->themes.size(), 2u);
  });
  presentation::ThemeManager::OnThemeChanged().Raise();
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(self->themes.size(), 2u);

  // Removing the part takes "title" away with it but leaves the provider of the whole event in
  // place.
  themes.RemoveThemesProvider(101, 7, 2);
  EXPECT_FALSE(themes.GetColor(101, 7, 2, "title", false, true));
  EXPECT_EQ(themes.GetColor(101, 7, 2, "bg", false, true), kRed);
  themes.RemoveThemesProvider(101, 7);
  EXPECT_FALSE(themes.GetColor(101, 7, "bg", false, true));
}

class EventTexts : public test::PresentationTest {};

TEST_F(EventTexts, AMissingTextIsNoneAndAnEventWithoutTextsIsRemovedAtOnce) {
  SubControllerLocalization localization;
  localization.Initialize(test::ApplicationEventsServices().localization);
  EXPECT_EQ(localization.ProviderName(101, 7), "um_events_101_7");
  // A key unknown everywhere gives no value, even with both flags set.
  EXPECT_FALSE(localization.GetTranslation("no_such_key_anywhere", 101, 7, true, true));
  // The event has no text for this key, and the last argument lets the game's common translation
  // answer; with false, below, the result is none.
  EXPECT_EQ(localization.GetTranslation("common_ok", 101, 7, false, true), Localization().GetValueByKey("common_ok"));
  EXPECT_FALSE(localization.GetTranslation("common_ok", 101, 7, false, false));
  // No texts were ever added for this event, and removal still reports success, with or without a
  // named part.
  EXPECT_TRUE(localization.TryRemoveLocalizationEvent(101, 7));
  EXPECT_TRUE(localization.TryRemoveLocalizationEvent(101, 7, "levels"));
}

TEST(EventRewards, OneRewardReachesTheHostAsAListOfOne) {
  const auto host = std::make_shared<test::FakeEventsRewards>();
  SubControllerRewards rewards;
  rewards.Initialize(host);
  // The overload for a single reward is used here, and the host must end up with exactly one
  // claimed entry.
  rewards.ClaimReward(EventsReward{EventsRewardType::Coins, 50, ""});
  ASSERT_EQ(host->claimed.size(), 1u);
  EXPECT_EQ(host->claimed[0].Amount, 50u);
}

}  // namespace
}  // namespace tessaly::events
