/*
 * Plays a silent clip through a fake device and compares the source's own idea of playing with the
 * sounds the device was given. Time moves only when a test runs or skips it, so positions can be
 * worked out exactly. The WAV test stands apart and feeds the decoder whole, cut and altered
 * bytes.
 */
#include <gmock/gmock.h>

#include "base/strings.h"
#include "engine/audio/audio_source.h"
#include "support/engine/engine_test.h"
#include "support/engine/fake_audio_device.h"

namespace tessaly::engine {
namespace {

struct AudioTest : test::EngineTest {
  // Initialised before the constructor body, which gives it a clip one second long.
  AudioSource& source = Node::Create("mixer").AddComponent<AudioSource>();

  AudioTest() { source.SetClip(test::MakeSilentClip("tone", 1)); }
};

TEST_F(AudioTest, PlaysFromItsDelayToItsEndAtItsPitch) {
  // At pitch 2 the one-second clip lasts 0.5 s, so with the delay of 1 s it ends at 1.5 s. The
  // checks fall at 0.9, 1.4 and 1.6 s.
  source.SetPitch(2);
  source.Play(1);
  RunSeconds(0.9);
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_TRUE(Speakers().sounds.empty());
  RunSeconds(0.5);
  EXPECT_TRUE(source.IsPlaying());
  ASSERT_EQ(Speakers().sounds.size(), 1u);
  EXPECT_EQ(Speakers().sounds[0]->offsetSeconds, 0);
  RunSeconds(0.2);
  EXPECT_FALSE(source.IsPlaying());
  // Turning on looping after the end must not start the clip again.
  source.SetLooping(true);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, AMutedLoopRunsOnWithoutTheDevice) {
  source.SetMuted(true);
  source.SetLooping(true);
  source.Play();
  RunSeconds(2.5);
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_TRUE(Speakers().sounds.empty());

  source.SetMuted(false);
  source.SetVolume(0.5f);
  const auto sound = Speakers().sounds.at(0);
  // After 2.5 s the loop is halfway through its third pass, so the device has to join in at 0.5 s.
  EXPECT_NEAR(sound->offsetSeconds, 0.5, 0.01);
  EXPECT_EQ(sound->settings.volume, 0.5f);
  source.GetNode().SetActive(false);
  EXPECT_TRUE(sound->isStopped);
}

TEST_F(AudioTest, HoldsStillWhileTheApplicationIsPaused) {
  source.Play();
  RunSeconds(0.5);
  App().SetPaused(true);
  EXPECT_TRUE(Speakers().sounds.at(0)->isStopped);
  Skip(100);
  App().SetPaused(false);
  // Resuming starts a second sound on the device. The 100 s skipped during the pause do not count,
  // so it begins where the first one stopped.
  EXPECT_NEAR(Speakers().sounds.at(1)->offsetSeconds, 0.5, 0.01);
}

TEST_F(AudioTest, StopsWhenItsClipIsDestroyed) {
  source.SetLooping(true);
  source.Play();
  source.Clip()->Destroy();
  RunFrames(2);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_TRUE(Speakers().sounds.at(0)->isStopped);
}

TEST_F(AudioTest, RunsTheSameWithAndWithoutSpeakers) {
  // Selects OpenAL Soft's null output, so no sound hardware is needed. It has to be set before the
  // device is made.
  setenv("ALSOFT_DRIVERS", "null", 1);
  const auto speakers = MakeOpenAlDevice();
  EXPECT_TRUE(speakers->Play(*source.Clip(), {}, 0));
  // The empty pointer stands for a machine without speakers. Playback must still end on time,
  // which means the source cannot rely on a device to tell it.
  for (const auto& device : {speakers, std::shared_ptr<AudioDevice>()}) {
    SetAudioDevice(device);
    source.Play();
    RunSeconds(0.9);
    EXPECT_TRUE(source.IsPlaying());
    RunSeconds(0.2);
    EXPECT_FALSE(source.IsPlaying());
  }
}

TEST(Wav, IsDecodedWholeOrNotAtAll) {
  const base::Bytes wav = *base::FromHex(
      "524946463200000057415645"
      "666d74201000000001000100401f0000803e000002001000"
      "4c49535401000000aa00"
      "64617461040000000100feff");
  const auto sound = DecodeWav(wav);
  ASSERT_TRUE(sound);
  EXPECT_EQ(sound->sampleRate, 8000);
  EXPECT_THAT(sound->samples, testing::ElementsAre(1, -2));

  for (std::size_t size = 0; size < wav.size(); ++size) EXPECT_FALSE(DecodeWav(base::ByteView(wav).first(size)));
  for (const int encodingChannelsOrBits : {20, 22, 34}) {
    // A fresh copy for each offset, so that a single altered byte is enough to have the sound
    // refused.
    base::Bytes damaged = wav;
    damaged[encodingChannelsOrBits] = 0;
    EXPECT_FALSE(DecodeWav(damaged));
  }
}

}  // namespace
}  // namespace tessaly::engine
