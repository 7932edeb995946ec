/*
 * Checks the static `PlaybackController` through what the fake speakers hear: which settings
 * supply a sound, how many copies may play, when callbacks run, and how muting works. The fixture
 * registers two test sounds and one playlist before each test, and `Add` brings in further
 * settings with a priority. `Audible` lists the sounds that are neither stopped nor at volume
 * zero, in the order they started, so a muted sound is missing from it though it still runs.
 */
#include "engine/assets/resources.h"
#include "engine/audio/audio_source.h"
#include "presentation/sound/playback_controller.h"
#include "presentation/sound/sound_engine_settings.h"
#include "support/engine/fake_audio_device.h"
#include "support/engine/scene_queries.h"
#include "support/presentation/presentation_test.h"

namespace tessaly::presentation {
namespace {

using Names = std::vector<std::string>;
using Sounds = PlaybackController;

class Playback : public test::PresentationTest {
 protected:
  // A maximum of 0 sets no limit, so "any" may play in any number, while "two" allows two copies.
  Playback() { Add({Sound("any", 0), Sound("two", 2)}, {{.Id = "music", .AudioClipModels = {Clip("theme")}}}, 127); }

  /// Every clip lasts one second.
  static AudioClipModel Clip(std::string name) { return {test::MakeSilentClip(std::move(name), 1)}; }
  static SoundModel Sound(std::string id, float maxCount) { return {id, maxCount, {Clip(id)}}; }

  static ISoundEngineSettings& Add(std::vector<SoundModel> sounds, std::vector<MusicPlaylist> playlists,
                                   std::uint8_t priority) {
    const auto settings = std::make_shared<SoundEngineSettingsDynamic>(sounds, playlists, priority);
    Sounds::AddSettings(*settings);
    return *settings;
  }

  Names Audible() {
    // Frames must run first, so that sounds just asked for, stopped or muted have reached the
    // speakers.
    RunFrames();
    Names names;
    for (const auto& sound : Speakers().sounds) {
      if (!sound->isStopped && sound->settings.volume > 0) names.push_back(sound->clipName);
    }
    return names;
  }
};

TEST_F(Playback, TheGamesOwnSoundsPlayAndTheHigherPriorityReplacesThem) {
  auto& louder = Add({{"ButtonClick", 0, {Clip("custom")}}}, {}, 200);
  // Added a second time, yet the single removal below is enough to bring the game's own click
  // back.
  Sounds::AddSettings(louder);
  Sounds::AddSettings(engine::Resources::Require<SoundEngineSettingsScriptable>("presentation/sound_settings"));
  Sounds::PlaySound("ButtonClick");
  Sounds::RemoveSettings(louder);
  for (const char* id : {"ButtonClick", "Win", "unknown"}) Sounds::PlaySound(id);
  EXPECT_EQ(Audible(), (Names{"custom", "presentation/sounds/button_click", "presentation/sounds/win"}));
}

TEST_F(Playback, OnlySoManyCopiesPlayAtOnce) {
  int finished = 0;
  // The third call finds both places taken: it is dropped, not queued, and its callback never
  // runs, so two finishes are counted.
  for (int count = 0; count < 3; ++count) Sounds::PlaySound("two", 0, 1, [&] { ++finished; });
  EXPECT_EQ(Audible().size(), 2u);
  RunSeconds(1.1);
  EXPECT_EQ(finished, 2);
  Sounds::PlaySound("two");
  EXPECT_EQ(Sounds::GetPlayingSounds("two"), 1);
  // The later sound took over a source that had become free, so there are still two.
  EXPECT_EQ(test::FindNode("MixerController").GetComponents<engine::AudioSource>().size(), 2u);
}

TEST_F(Playback, AStoppedSoundLeavesTheNextOneOnItsSourceAlone) {
  Names finished;
  Sounds::PlaySound("any", 0, 1, [&] { finished.push_back("first"); });
  RunSeconds(0.5);
  Sounds::StopLastSound("any");
  // Starts after a delay of 0.5 s and lasts one second, so it ends 1.5 s from here: not yet at 1.4
  // s, but by 1.6 s. The stopped sound would have ended after 0.5 s, and its callback must not
  // run.
  Sounds::PlaySound("any", 0.5f, 1, [&] { finished.push_back("second"); });
  RunSeconds(1.4);
  EXPECT_EQ(finished, Names{});
  RunSeconds(0.2);
  EXPECT_EQ(finished, Names{"second"});
}

TEST_F(Playback, ALoopRunsUntilTheSoundsAreStoppedWhichSparesTheMusic) {
  // A repeat count of 0 means without end, and stopping the loop does not count as finishing, so
  // the callback fails the test if it runs.
  Sounds::PlaySound("any", 0, 0, [] { ADD_FAILURE(); });
  Sounds::PlayPlaylist("music");
  RunSeconds(2.5);
  EXPECT_EQ(Audible(), (Names{"any", "theme"}));
  Sounds::StopAllSounds();
  EXPECT_EQ(Audible(), Names{"theme"});
}

TEST_F(Playback, ACategoryIsSilentWhileItHasAnyReason) {
  std::vector<bool> changes;
  Sounds::OnSoundMuteChanged().Subscribe([&](bool mute) { changes.push_back(mute); });
  Sounds::PlaySound("any");
  Sounds::PlayPlaylist("music");
  // Reasons form a set: "ad" is given twice, but one removal clears it, and "setting" alone then
  // keeps the sounds silent.
  for (const char* reason : {"ad", "setting", "ad"}) Sounds::AddSoundMuteReason(reason);
  // Started while muted, the sound runs unheard and becomes audible once the last reason goes.
  Sounds::PlaySound("two");
  for (const char* reason : {"ad", "unknown"}) Sounds::RemoveSoundMuteReason(reason);
  EXPECT_EQ(Audible(), Names{"theme"});

  Sounds::RemoveSoundMuteReason("setting");
  Sounds::AddMusicMuteReason("ad");
  EXPECT_EQ(Audible(), (Names{"any", "two"}));
  // Listeners hear only of the change from audible to muted and back, not of the reasons in
  // between; muting the music does not reach them.
  EXPECT_EQ(changes, (std::vector{true, false}));
  RunSeconds(1.5);
  EXPECT_EQ(std::ranges::count(Speakers().ClipNames(), "theme"), 1) << "the next clip starts muted";
}

}  // namespace
}  // namespace tessaly::presentation
