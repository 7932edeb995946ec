/*
 * Plays sounds through OpenAL. The device opens the speakers at the first request to play; each
 * voice it returns shares them and owns one OpenAL source. A sound's samples are uploaded once,
 * into a buffer that its voices share. Ownership sets the closing order: a voice deletes its
 * source before it lets go of the speakers, and the last holder closes them.
 */
#include <AL/al.h>
#include <AL/alc.h>

#include <map>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/scene/log.h"

namespace tessaly::engine {
namespace {

/// The open speakers and the sounds uploaded to them. Voices share it, so it closes after the last of them.
class Speakers {
 public:
  Speakers() = default;
  Speakers(const Speakers&) = delete;
  Speakers& operator=(const Speakers&) = delete;

  // Deleting buffers needs the current context, so they go first. A context must stop being
  // current before it is destroyed, and be destroyed before its device can close. The null tests
  // cover an `Open` that failed halfway.
  ~Speakers() {
    for (const auto& [sound, buffer] : _buffers) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    if (_context) alcDestroyContext(_context);
    if (_device) alcCloseDevice(_device);
  }

  bool Open() {
    _device = alcOpenDevice(nullptr);
    if (_device) _context = alcCreateContext(_device, nullptr);
    return _context && alcMakeContextCurrent(_context);
  }

  // The keys are weak pointers ordered by owner, so an entry keeps its place after its sound has
  // died, and a new sound at the same address is not taken for the old one.
  ALuint BufferOf(const std::shared_ptr<const SoundData>& sound) {
    if (const auto known = _buffers.find(sound); known != _buffers.end()) return known->second;
    DeleteUnusedBuffers();
    ALuint& buffer = _buffers[sound];
    alGenBuffers(1, &buffer);
    alBufferData(buffer, sound->channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, sound->samples.data(),
                 static_cast<ALsizei>(sound->samples.size() * sizeof(std::int16_t)), sound->sampleRate);
    return buffer;
  }

 private:
  void DeleteUnusedBuffers() {
    // A voice deletes its source before it releases its sound, so once a sound has expired no
    // voice's source uses its buffer.
    std::erase_if(_buffers, [](const auto& entry) {
      if (entry.first.expired()) alDeleteBuffers(1, &entry.second);
      return entry.first.expired();
    });
  }

  ALCdevice* _device = nullptr;
  ALCcontext* _context = nullptr;
  std::map<std::weak_ptr<const SoundData>, ALuint, std::owner_less<>> _buffers;
};

class OpenAlVoice final : public AudioVoice {
 public:
  OpenAlVoice(std::shared_ptr<Speakers> speakers, std::shared_ptr<const SoundData> sound, ALuint source)
      : _speakers(std::move(speakers)), _sound(std::move(sound)), _source(source) {
    alSourcei(_source, AL_BUFFER, static_cast<ALint>(_speakers->BufferOf(_sound)));
  }

  ~OpenAlVoice() override { alDeleteSources(1, &_source); }

  void Apply(const VoiceSettings& settings) override {
    alSourcef(_source, AL_GAIN, settings.volume);
    alSourcef(_source, AL_PITCH, settings.pitch);
    alSourcei(_source, AL_LOOPING, settings.isLooping);
  }

 private:
  std::shared_ptr<Speakers> _speakers;
  std::shared_ptr<const SoundData> _sound;
  ALuint _source;
};

class OpenAlDevice final : public AudioDevice {
 public:
  std::unique_ptr<AudioVoice> Play(const AudioClip& clip, const VoiceSettings& settings,
                                   double offsetSeconds) override {
    // Marked before the attempt, so a failure is logged once and later calls return null without
    // trying again.
    if (!std::exchange(_hasTriedToOpen, true)) Open();
    if (!_speakers) return nullptr;
    ALuint source = 0;
    alGenSources(1, &source);
    if (source == 0) return nullptr;
    auto voice = std::make_unique<OpenAlVoice>(_speakers, clip.Data(), source);
    voice->Apply(settings);
    // The offset applies to the buffer that the voice's constructor has attached by now.
    alSourcef(source, AL_SEC_OFFSET, static_cast<float>(offsetSeconds));
    alSourcePlay(source);
    return voice;
  }

 private:
  void Open() {
    _speakers = std::make_shared<Speakers>();
    if (_speakers->Open()) return;
    _speakers.reset();
    Log::Info("There is no audio device, so the game stays silent.");
  }

  bool _hasTriedToOpen = false;
  std::shared_ptr<Speakers> _speakers;
};

}  // namespace

std::shared_ptr<AudioDevice> MakeOpenAlDevice() {
  return std::make_shared<OpenAlDevice>();
}

}  // namespace tessaly::engine
