/*
 * Checks how sounds from a shared package are tied to one event by a marker added to their ids.
 * AddSettings changes the package it is given, so opening the same event again meets ids that have
 * been through it before. A second test covers the validation of the click sound override.
 */
#include <gtest/gtest.h>

#include "preparation_event/sub_controllers/event_preparation_sounds_settings.h"
#include "preparation_event/sub_controllers/sub_controller_sounds.h"
#include "presentation/sound/sound_engine_settings.h"
#include "support/platform/plugins_test.h"

namespace tessaly::preparation_event {
namespace {

using PreparationSounds = test::PluginsTest;

TEST_F(PreparationSounds, ASharedSoundAssetIsMarkedOnceHoweverOftenItOpens) {
  presentation::SoundEngineSettingsDynamic package({{"um_ev_preparation_box_opening"}, {"um_ev_preparation_click"}}, {},
                                                   127);
  SubControllerSounds sounds;
  EXPECT_EQ(SubControllerSounds::GetMarker(7, 2), "_7_2");
  EXPECT_FALSE(sounds.HasSound(7, 2, "um_ev_preparation_box_opening"));
  // Three rounds on the same package: a marker added each time would show on the second as
  // "_7_2_7_2".
  for (int opening = 0; opening < 3; ++opening) {
    sounds.AddSettings(7, 2, package);
    EXPECT_EQ(package.SoundsModels()[0].Id, "um_ev_preparation_box_opening_7_2") << opening;
    // Lookups take the plain id together with the two numbers, not the marked id.
    EXPECT_TRUE(sounds.HasSound(7, 2, "um_ev_preparation_box_opening")) << opening;
    sounds.RemoveSettings(7, 2);
    EXPECT_FALSE(sounds.HasSound(7, 2, "um_ev_preparation_box_opening"));
  }
  sounds.AddSettings(7, 2, package);
  // The second number counts too: sounds added for (7, 2) are not found under (7, 1).
  EXPECT_FALSE(sounds.HasSound(7, 1, "um_ev_preparation_box_opening"));
  // These calls have no result to compare; the test only requires that they run through, including
  // the removal of a pair that was never added.
  sounds.PlaySound(7, 2, "um_ev_preparation_box_opening");
  sounds.PlayClickSound(7);
  sounds.RemoveSettings(9, 9);  // never added
}

TEST(PreparationSoundsSettings, AnOverrideNeedsAnId) {
  EventPreparationSoundsSettings settings;
  std::string error;
  EXPECT_TRUE(settings.IsDataValid(error));
  // The override is on but has no id; with the untouched settings above the same check passes.
  settings.SetOverride(true, "");
  EXPECT_FALSE(settings.IsDataValid(error));
  EXPECT_EQ(error, "OverrideClickSoundId is null or empty");
}

}  // namespace
}  // namespace tessaly::preparation_event
