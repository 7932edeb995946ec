#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/scene/asset.h"
#include "presentation/sound/sound_models.h"

namespace tessaly::presentation {

/// A source of sounds and playlists. Its ids can be changed before it is added to the `PlaybackController`.
class ISoundEngineSettings {
 public:
  static constexpr std::uint8_t kDefaultPriority = 127;

  virtual ~ISoundEngineSettings() = default;

  virtual std::vector<SoundModel>& SoundsModels() = 0;
  virtual std::vector<MusicPlaylist>& Playlists() = 0;
  /// Of two sources with one id, the higher wins.
  virtual std::uint8_t Priority() const = 0;
};

/// Settings from a data asset.
class SoundEngineSettingsScriptable final : public engine::DataAsset, public ISoundEngineSettings {
 public:
  void Describe(base::Fields& fields) override;

  std::vector<SoundModel>& SoundsModels() override { return _soundModels; }
  std::vector<MusicPlaylist>& Playlists() override { return _playlists; }
  std::uint8_t Priority() const override { return _priority; }

 private:
  std::vector<SoundModel> _soundModels;
  std::vector<MusicPlaylist> _playlists;
  std::uint8_t _priority = kDefaultPriority;
};

/// Settings made in code.
class SoundEngineSettingsDynamic final : public base::Object, public ISoundEngineSettings {
 public:
  SoundEngineSettingsDynamic(std::vector<SoundModel> sounds, std::vector<MusicPlaylist> playlists,
                             std::uint8_t priority)
      : _soundModels(std::move(sounds)), _playlists(std::move(playlists)), _priority(priority) {}

  std::vector<SoundModel>& SoundsModels() override { return _soundModels; }
  std::vector<MusicPlaylist>& Playlists() override { return _playlists; }
  std::uint8_t Priority() const override { return _priority; }

 private:
  std::vector<SoundModel> _soundModels;
  std::vector<MusicPlaylist> _playlists;
  std::uint8_t _priority;
};

}  // namespace tessaly::presentation
