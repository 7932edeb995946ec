/*
 * Registers, finds and plays an event's sounds under ids that carry the event and the part. The
 * same two numbers give both the marker on each id and the ledger key, so adding, looking up,
 * playing and removing must all be given the same pair. A map of borrowed settings records which
 * pairs are registered. Playback itself keeps no state here and goes straight to the playback
 * controller.
 */
#include "preparation_event/sub_controllers/sub_controller_sounds.h"

#include <algorithm>

#include "base/fields.h"
#include "events/framework/records/master_config.h"
#include "preparation_event/sub_controllers/event_preparation_sounds_settings.h"
#include "presentation/sound/playback_controller.h"
#include "presentation/sound/sound_engine_settings.h"
#include "ui/windows/i_windows_manager.h"

namespace tessaly::preparation_event {

void EventPreparationSoundsSettings::Describe(base::Fields& fields) {
  fields.Optional("isOverrideClickSoundId", _isOverrideClickSoundId);
  fields.Optional("overrideClickSoundId", _overrideClickSoundId);
}

// The id is only checked while the override is switched on. `error` is written on both outcomes,
// so a text left by an earlier check is cleared when the settings are valid.
bool EventPreparationSoundsSettings::IsDataValid(std::string& error) const {
  const bool valid = !_isOverrideClickSoundId || !_overrideClickSoundId.empty();
  error = valid ? "" : "OverrideClickSoundId is null or empty";
  return valid;
}

// Sounds only: the ledger needs neither texts nor windows for them.
SubControllerSounds::SubControllerSounds()
    : _registrations(std::make_unique<ui::FeatureRegistrations>(nullptr, base::Ref<ui::IWindowsManager>{})) {}

// Event 7 with part 2 gives "_7_2", so the id "tap" is looked up and played as "tap_7_2".
std::string SubControllerSounds::GetMarker(std::uint32_t eventId, std::uint32_t part) {
  return "_" + std::to_string(eventId) + "_" + std::to_string(part);
}

ui::FeatureDataKey SubControllerSounds::Key(std::uint32_t eventId, std::uint32_t part) {
  return {"um_events_101_" + std::to_string(eventId), std::to_string(part)};
}

void SubControllerSounds::AddSettings(std::uint32_t eventId, std::uint32_t part,
                                      presentation::ISoundEngineSettings& settings) {
  _registrations->AddSounds(Key(eventId, part), settings, GetMarker(eventId, part));
  _soundEngineSettings[{eventId, part}] = &settings;
}

void SubControllerSounds::RemoveSettings(std::uint32_t eventId, std::uint32_t part) {
  // The erase doubles as the test for a registration: a pair that was never added, or is already
  // removed, leaves the ledger untouched.
  if (_soundEngineSettings.erase({eventId, part}) == 0) return;
  _registrations->Remove(Key(eventId, part), ui::FeatureData::Sounds);
}

bool SubControllerSounds::HasSound(std::uint32_t eventId, std::uint32_t part, std::string_view id) const {
  const auto found = _soundEngineSettings.find({eventId, part});
  if (found == _soundEngineSettings.end() || !found->second) return false;
  const std::string marked = std::string(id) + GetMarker(eventId, part);
  // The whole marked id is compared, so a model whose id lacks the marker does not count as this
  // event's sound.
  return std::ranges::any_of(found->second->SoundsModels(),
                             [&](const presentation::SoundModel& sound) { return sound.Id == marked; });
}

void SubControllerSounds::PlaySound(std::uint32_t eventId, std::uint32_t part, std::string_view id) const {
  presentation::PlaybackController::PlaySound(std::string(id) + GetMarker(eventId, part), 0, 1, {});
}

void SubControllerSounds::PlayClickSound(std::uint32_t eventId) const {
  if (_settings && _settings->IsOverrideClickSoundId()) {
    // The override id is played as it stands, without a marker, since it does not come from a
    // package of the event.
    presentation::PlaybackController::PlaySound(_settings->OverrideClickSoundId(), 0, 1, {});
    return;
  }
  PlaySound(eventId, static_cast<std::uint32_t>(events::EventPackageType::Banner), "um_ev_preparation_click");
}

void SubControllerSounds::StopAllSounds() const {
  presentation::PlaybackController::StopAllSounds();
}

}  // namespace tessaly::preparation_event
