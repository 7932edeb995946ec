/*
 * Loads the look of postcard levels and finds colours by difficulty with a linear search. OnLoaded
 * insists on colours for the selected look alone; a level's own difficulty is looked up when its
 * tile is painted, and a missing one raises no error there.
 */
#include "liveops/postcard/postcard_level_view_settings.h"

#include <algorithm>

#include "base/errors.h"
#include "base/fields.h"
#include "base/format.h"

namespace tessaly::liveops {

void PostcardLevelViewDifficultySetting::Describe(base::Fields& fields) {
  fields.Required("Difficulty", Difficulty);
  fields.Required("BackgroundColor", BackgroundColor);
  fields.Required("MainColor", MainColor);
  fields.Optional("ProgressBackgroundColor", ProgressBackgroundColor);
}

void PostcardLevelViewSettings::Describe(base::Fields& fields) {
  fields.Optional("IconUnlockedScale", IconUnlockedScale);
  fields.Optional("IconInProgressScale", IconInProgressScale);
  fields.Optional("SelectedAnimationScale", SelectedAnimationScale);
  fields.Optional("SelectedAnimationDuration", SelectedAnimationDuration);
  fields.Required("SelectedItemDifficult", SelectedItemDifficult);
  fields.Required("Difficulties", Difficulties);
}

void PostcardLevelViewSettings::OnLoaded() {
  // ColorsOf doesn't fail on an unknown difficulty, so a gap has to be caught here: entries for 0,
  // 1 and 2 with a selected difficulty of 3 throw.
  if (!HasDifficulty(SelectedItemDifficult)) {
    throw base::FormatError(
        base::Format("PostcardLevelViewSettings: no colours for SelectedItemDifficult {0}", SelectedItemDifficult));
  }
}

bool PostcardLevelViewSettings::HasDifficulty(std::int32_t difficulty) const {
  return std::ranges::any_of(Difficulties, [&](const auto& setting) { return setting.Difficulty == difficulty; });
}

PostcardLevelViewDifficultySetting PostcardLevelViewSettings::ColorsOf(std::int32_t difficulty) const {
  for (const auto& setting : Difficulties) {
    // With duplicate entries the earlier one wins, so their order in the data matters.
    if (setting.Difficulty == difficulty) return setting;
  }
  return {.Difficulty = difficulty};
}

}  // namespace tessaly::liveops
