#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>

namespace tessaly::presentation {
class ISoundEngineSettings;
}

namespace tessaly::events {

/// "_12" for event 12, and "_12_3" for its part 3.
std::string SoundsMarker(std::uint32_t eventId);
std::string SoundsMarker(const std::pair<std::uint32_t, std::uint32_t>& eventPart);

/// Registers each event's sound settings with the sound engine under ids made unique by a marker ("_12" for event
/// 12, "_12_3" for its part 3), and plays the event type's click sound, whose id carries no marker. `Key` is the
/// event id, or (event id, part).
template <class Key>
class CommonEventSoundsController {
 public:
  void Initialize(std::string clickId) { _clickId = std::move(clickId); }
  const std::string& ClickId() const { return _clickId; }

  /// Replaces settings stored under the key (which stay with the sound engine). The marker is appended to every sound
  /// id once, so settings added a second time keep their ids.
  void AddSettings(const Key& key, std::shared_ptr<presentation::ISoundEngineSettings> settings);
  void RemoveSettings(const Key& key);
  void SoundClick() const;

 private:
  std::map<Key, std::shared_ptr<presentation::ISoundEngineSettings>> _settings;
  std::string _clickId;
};

using CommonEventSoundsControllerSimple = CommonEventSoundsController<std::uint32_t>;
using CommonEventSoundsControllerParted = CommonEventSoundsController<std::pair<std::uint32_t, std::uint32_t>>;

extern template class CommonEventSoundsController<std::uint32_t>;
extern template class CommonEventSoundsController<std::pair<std::uint32_t, std::uint32_t>>;

}  // namespace tessaly::events
