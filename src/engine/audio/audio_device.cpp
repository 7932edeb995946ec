/*
 * Holds the application's one audio device in a system object, shared with whoever set it; setting
 * another replaces it.
 */
#include "engine/audio/audio_device.h"

#include "engine/scene/application.h"

namespace tessaly::engine {
namespace {

struct AudioOutput {
  std::shared_ptr<AudioDevice> device;
};

}  // namespace

void SetAudioDevice(std::shared_ptr<AudioDevice> device) {
  System<AudioOutput>().device = std::move(device);
}

AudioDevice* CurrentAudioDevice() {
  return System<AudioOutput>().device.get();
}

}  // namespace tessaly::engine
