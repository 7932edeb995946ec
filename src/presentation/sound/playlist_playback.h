#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "presentation/sound/sound_models.h"

namespace tessaly::presentation {

/// The endless order in which the clips of a playlist play. There must be at least one.
class IPlaylistPlayback {
 public:
  virtual ~IPlaylistPlayback() = default;

  virtual AudioClipModel Next() = 0;
};

class DefaultPlaylistPlayback : public IPlaylistPlayback {
 public:
  explicit DefaultPlaylistPlayback(std::vector<AudioClipModel> models) : _models(std::move(models)) {}

  AudioClipModel Next() override;

 protected:
  std::vector<AudioClipModel> _models;
  std::size_t _currentIndex = 0;
};

/// Before each pass, every clip moves to another place.
class ShufflePlaylistPlayback final : public DefaultPlaylistPlayback {
 public:
  using DefaultPlaylistPlayback::DefaultPlaylistPlayback;

  AudioClipModel Next() override;

 private:
  void Shuffle();
};

}  // namespace tessaly::presentation
