/*
 * Checks how the sound controller sets up one audio source per sound and when it lets a sound
 * play. The tests build sound settings in memory, hand them to the controller with a recording
 * host, and then look for the sources among the children of the host node.
 */
#include <gtest/gtest.h>

#include "daily_challenge/daily_challenge_sound_controller.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/node.h"
#include "support/daily_challenge/daily_challenge_test.h"
#include "support/daily_challenge/recording_host.h"

namespace tessaly::daily_challenge {
namespace {

class SoundsTest : public test::DailyChallengeTest {
 public:
  /// Settings with a second of silence for each of `types`.
  base::Ref<DailyChallengeSoundSettings> SettingsFor(std::vector<DailyChallengeSoundType> types) {
    auto settings = engine::CreateAsset<DailyChallengeSoundSettings>();
    for (const auto type : types) {
      settings->Data.push_back({type, engine::CreateAsset<engine::AudioClip>(
                                          engine::SoundData{.samples = std::vector<std::int16_t>(44'100)})});
    }
    return settings;
  }
  base::Ref<engine::AudioSource> SourceOf(engine::Node& host, std::string_view name) {
    // Sources are told apart by the name of their node, which matches the name of the sound type.
    // Null means that the sound was not set up.
    for (const auto& source : host.GetComponentsInChildren<engine::AudioSource>()) {
      if (source->GetNode().Name() == name) return source;
    }
    return nullptr;
  }

  std::shared_ptr<test::RecordingHost> sender = std::make_shared<test::RecordingHost>();
};

TEST_F(SoundsTest, EachSoundHasItsSourceAndPlaysOnlyWhileTheHostHasSound) {
  auto& node = engine::Node::Create("host");
  auto& host = node.AddComponent<engine::AudioSource>();
  DailyChallengeSoundController sounds(
      sender,
      SettingsFor({DailyChallengeSoundType::Click, DailyChallengeSoundType::StarFlyAnimation,
                   DailyChallengeSoundType::CalendarMonthAnimation, DailyChallengeSoundType::CupScreenAnimation}),
      host);
  sounds.Initialize();
  const auto click = SourceOf(node, "Click");
  ASSERT_TRUE(click);
  ASSERT_TRUE(SourceOf(node, "CupScreenAnimation"));
  // The host's flag is changed after set-up, so it has to be consulted each time a sound is
  // played.
  sender->isSound = false;
  sounds.PlaySound(DailyChallengeSoundType::Click);
  EXPECT_FALSE(click->IsPlaying());
  sender->isSound = true;
  sounds.PlaySound(DailyChallengeSoundType::Click);
  EXPECT_TRUE(click->IsPlaying());
}

TEST_F(SoundsTest, SetUpStopsAtTheFirstMissingSound) {
  auto& node = engine::Node::Create("host");
  auto& host = node.AddComponent<engine::AudioSource>();
  DailyChallengeSoundController sounds(
      sender, SettingsFor({DailyChallengeSoundType::Click, DailyChallengeSoundType::CalendarMonthAnimation}), host);
  // The settings lack StarFlyAnimation. Click is set up before the gap is met, and
  // CalendarMonthAnimation is never reached although it has a clip.
  EXPECT_THROW(sounds.Initialize(), base::InvalidOperationError);
  EXPECT_TRUE(SourceOf(node, "Click"));
  EXPECT_FALSE(SourceOf(node, "CalendarMonthAnimation"));
  // Playing a sound that has no source must pass quietly; an exception here would fail the test.
  sounds.PlaySound(DailyChallengeSoundType::CalendarMonthAnimation);
}

}  // namespace
}  // namespace tessaly::daily_challenge
