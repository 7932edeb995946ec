/*
 * Checks how event theme colours are looked up and how sound ids are marked per event. Theme
 * providers are added through a controller that puts its own event type id in front of each call
 * to a shared store, so a colour can be read from the controller, from the store or through an
 * access bound to one event. Providers for a part of an event are kept apart from the event's own.
 * The sound test lets two controllers change the same settings object, one after the other.
 */
#include <gtest/gtest.h>

#include <map>

#include "events/processing/sub_controllers/sub_controller_themes.h"
#include "events/toolkit/themes/common_event_fast_themes_access.h"
#include "events/toolkit/themes/common_event_sounds_controllers.h"
#include "events/toolkit/themes/common_event_themes_controller.h"
#include "presentation/sound/sound_engine_settings.h"
#include "support/platform/plugins_test.h"

namespace tessaly::events {
namespace {

/// Colours by key; everything else misses.
class Palette final : public IEventThemesProvider {
 public:
  explicit Palette(std::map<std::string, engine::Color, std::less<>> colors) : _colors(std::move(colors)) {}
  void SetTheme(const std::string&) override {}
  std::optional<engine::Color> GetColor(std::string_view key) const override {
    const auto found = _colors.find(key);
    if (found == _colors.end()) return std::nullopt;
    return found->second;
  }
  std::optional<presentation::ThemeSprite> GetSpriteExtended(std::string_view) const override { return std::nullopt; }
  std::optional<bool> GetState(std::string_view key) const override {
    return key == "on" ? std::optional(true) : std::nullopt;
  }

 private:
  // The transparent std::less<> lets find take the string_view key as it is, without building a
  // std::string for each look-up.
  std::map<std::string, engine::Color, std::less<>> _colors;
};

constexpr engine::Color kRed{1, 0, 0, 1};
constexpr engine::Color kBlue{0, 0, 1, 1};

class EventThemes : public test::PluginsTest {
 protected:
  std::shared_ptr<SubControllerThemes> store = std::make_shared<SubControllerThemes>();
  std::shared_ptr<CommonEventThemesController> themes = std::make_shared<CommonEventThemesController>(101);
};

TEST_F(EventThemes, TheControllerAlwaysPassesItsOwnTypeId) {
  themes->Initialize(store);
  themes->AddThemesProvider(7,
                            std::make_shared<Palette>(std::map<std::string, engine::Color, std::less<>>{{"bg", kRed}}));
  // The extra 3 registers this palette for one part of event 7, beside the event's own palette and
  // not in place of it.
  themes->AddThemesProvider(
      7, 3, std::make_shared<Palette>(std::map<std::string, engine::Color, std::less<>>{{"part", kBlue}}));
  EXPECT_EQ(themes->GetColor(7, "bg", false, false), kRed);
  EXPECT_EQ(store->GetColor(101, 7, "bg", false, false), kRed);
  // The event id alone is not enough: the same event 7 under type id 102 finds nothing.
  EXPECT_EQ(store->GetColor(102, 7, "bg", false, false), std::nullopt);
  EXPECT_EQ(themes->GetColor(7, 3, "part", false, false), kBlue);
  EXPECT_EQ(themes->GetState(7, "on", false, false), true);
  themes->RemoveThemesProvider(7, 3);
  EXPECT_EQ(themes->GetColor(7, 3, "part", false, false), std::nullopt);
  themes->RemoveThemesProvider(7);
  EXPECT_EQ(store->GetColor(101, 7, "bg", false, false), std::nullopt);
}

TEST_F(EventThemes, OnlyTheListenersPresentAtInitialisationHearTheStore) {
  int early = 0;
  int late = 0;
  themes->ThemeChanged.Subscribe([&] { ++early; });
  themes->Initialize(store);
  // Subscribing after Initialize is too late to hear the store, so listeners have to be attached
  // before it.
  themes->ThemeChanged.Subscribe([&] { ++late; });
  store->ThemeChanged.Raise();
  EXPECT_EQ(early, 1);
  EXPECT_EQ(late, 0);
}

TEST_F(EventThemes, AFastAccessWithoutAPartUsesTheEventsForms) {
  themes->Initialize(store);
  themes->AddThemesProvider(7,
                            std::make_shared<Palette>(std::map<std::string, engine::Color, std::less<>>{{"bg", kRed}}));
  themes->AddThemesProvider(
      7, 3, std::make_shared<Palette>(std::map<std::string, engine::Color, std::less<>>{{"part", kBlue}}));
  // With nullopt for the part, only the event's own palette is asked. The key "part" misses
  // although part 3 of the same event has it.
  const CommonEventFastThemesAccessRoot eventOnly(store, 101, 7, std::nullopt, false, false);
  EXPECT_EQ(eventOnly.GetColor("bg"), kRed);
  EXPECT_EQ(eventOnly.GetColor("part"), std::nullopt);
  const CommonEventFastThemesAccessSub part(themes, 7, 3u, false, true);
  EXPECT_EQ(part.GetColor("part"), kBlue);
  // The part falls back to the event's own theme.
  EXPECT_EQ(part.GetColor("bg"), kRed);
  // The last flag is the only difference from the access above: with false, a key that part 3
  // lacks ends as nullopt instead of going on to the event's palette.
  const CommonEventFastThemesAccessSub partAlone(themes, 7, 3u, false, false);
  EXPECT_EQ(partAlone.GetColor("bg"), std::nullopt);
}

TEST_F(EventThemes, SoundIdsGetTheirEventsMarkerOnceAndKeepIt) {
  auto settings = std::make_shared<presentation::SoundEngineSettingsDynamic>(
      std::vector<presentation::SoundModel>{{.Id = "tap"}, {.Id = "win"}}, std::vector<presentation::MusicPlaylist>{},
      presentation::ISoundEngineSettings::kDefaultPriority);
  CommonEventSoundsControllerSimple simple;
  simple.Initialize("click");
  // Mended: settings added again keep their ids instead of gaining the marker twice.
  simple.AddSettings(12, settings);
  simple.AddSettings(12, settings);
  EXPECT_EQ(settings->SoundsModels()[0].Id, "tap_12");
  simple.RemoveSettings(12);
  // Removing twice must do no harm, and removal does not take the marker off again: the id stays
  // "win_12".
  simple.RemoveSettings(12);
  EXPECT_EQ(settings->SoundsModels()[1].Id, "win_12");

  CommonEventSoundsControllerParted parted;
  parted.AddSettings({12, 3}, settings);
  // The second controller uses another marker, so it is appended to the id the first one left:
  // "tap_12" plus "_12_3".
  EXPECT_EQ(settings->SoundsModels()[0].Id, "tap_12_12_3");
  EXPECT_EQ(SoundsMarker({12, 3}), "_12_3");
  simple.SoundClick();
}

}  // namespace
}  // namespace tessaly::events
