#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "base/ref.h"
#include "ui/feature_data/feature_registrations.h"

namespace tessaly::presentation {
class ISoundEngineSettings;
}

namespace tessaly::preparation_event {

class EventPreparationSoundsSettings;

/// The sounds that an event's packages bring, registered under ids made the event's own by the marker
/// "_<event id>_<part>", where the part is the package type. A package's sound asset is shared and changed in place,
/// so the marker goes on each id once, however often the asset is registered again.
class SubControllerSounds {
 public:
  SubControllerSounds();

  static std::string GetMarker(std::uint32_t eventId, std::uint32_t part);

  void Initialize(base::Ref<EventPreparationSoundsSettings> settings) { _settings = std::move(settings); }

  /// Replaces what was registered for (event, part). `settings` must outlive its registration.
  void AddSettings(std::uint32_t eventId, std::uint32_t part, presentation::ISoundEngineSettings& settings);
  void RemoveSettings(std::uint32_t eventId, std::uint32_t part);
  bool HasSound(std::uint32_t eventId, std::uint32_t part, std::string_view id) const;
  void PlaySound(std::uint32_t eventId, std::uint32_t part, std::string_view id) const;
  /// The host's click sound when it overrides it, else the event's banner click.
  void PlayClickSound(std::uint32_t eventId) const;
  void StopAllSounds() const;

 private:
  static ui::FeatureDataKey Key(std::uint32_t eventId, std::uint32_t part);

  std::unique_ptr<ui::FeatureRegistrations> _registrations;
  std::map<std::pair<std::uint32_t, std::uint32_t>, presentation::ISoundEngineSettings*> _soundEngineSettings;
  base::Ref<EventPreparationSoundsSettings> _settings;
};

}  // namespace tessaly::preparation_event
