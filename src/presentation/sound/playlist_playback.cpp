#include "presentation/sound/playlist_playback.h"

#include "engine/device/shared_random.h"

namespace tessaly::presentation {

AudioClipModel DefaultPlaylistPlayback::Next() {
  return _models.at(std::exchange(_currentIndex, (_currentIndex + 1) % _models.size()));
}

AudioClipModel ShufflePlaylistPlayback::Next() {
  if (_currentIndex == 0) Shuffle();
  return DefaultPlaylistPlayback::Next();
}

void ShufflePlaylistPlayback::Shuffle() {
  // Unlike an even shuffle, the draw leaves out the element's own place.
  for (int index = static_cast<int>(_models.size()) - 1; index > 0; --index) {
    std::swap(_models[index], _models[engine::SharedRandom().Next(index)]);
  }
}

}  // namespace tessaly::presentation
