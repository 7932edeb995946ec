/*
 * Keeps one sound settings object per key and mirrors it into the static playback controller,
 * after rewriting its sound ids with a marker built from the key.
 */
#include "events/toolkit/themes/common_event_sounds_controllers.h"

#include "base/format.h"
#include "presentation/sound/playback_controller.h"
#include "presentation/sound/sound_engine_settings.h"
#include "ui/feature_data/feature_registrations.h"

namespace tessaly::events {

std::string SoundsMarker(std::uint32_t eventId) {
  return base::Format("_{0}", eventId);
}

// The separator between the numbers keeps pairs distinct: (1, 23) gives "_1_23" and (12, 3) gives
// "_12_3", where bare digits would give 123 for both.
std::string SoundsMarker(const std::pair<std::uint32_t, std::uint32_t>& eventPart) {
  return base::Format("_{0}_{1}", eventPart.first, eventPart.second);
}

template <class Key>
void CommonEventSoundsController<Key>::AddSettings(const Key& key,
                                                   std::shared_ptr<presentation::ISoundEngineSettings> settings) {
  if (!settings) return;
  _settings[key] = settings;
  const std::string marker = SoundsMarker(key);
  // Changes the caller's own settings object in place, and must come before the registration below
  // so that the engine receives the marked ids.
  for (presentation::SoundModel& model : settings->SoundsModels()) model.Id = ui::WithMarker(model.Id, marker);
  presentation::PlaybackController::AddSettings(*settings);
}

template <class Key>
void CommonEventSoundsController<Key>::RemoveSettings(const Key& key) {
  const auto found = _settings.find(key);
  if (found == _settings.end()) return;
  // This copy keeps the settings alive after the erase, for the call that follows.
  const auto settings = found->second;
  _settings.erase(found);
  presentation::PlaybackController::RemoveSettings(*settings);
}

template <class Key>
void CommonEventSoundsController<Key>::SoundClick() const {
  presentation::PlaybackController::PlaySound(_clickId, 0, 1, nullptr);
}

// The members are defined in this file, so another key type needs its own instantiation here and a
// `SoundsMarker` overload.
template class CommonEventSoundsController<std::uint32_t>;
template class CommonEventSoundsController<std::pair<std::uint32_t, std::uint32_t>>;

}  // namespace tessaly::events
