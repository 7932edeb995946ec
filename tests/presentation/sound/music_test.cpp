/*
 * Checks how the music controller moves from one playlist to the next: at once, with a crossfade,
 * or with a fade-out before the new music starts. The fake speakers record the clips in the order
 * they start, and `RunSeconds` moves time on, so most tests compare a list of clip names after a
 * known time. Clips last one second, which fixes the moments at which the next one is due.
 */
#include "presentation/sound/music_controller.h"
#include "support/engine/engine_test.h"
#include "support/engine/fake_audio_device.h"

namespace tessaly::presentation {
namespace {

using Names = std::vector<std::string>;
using enum SwitchPlaylistsTransitionType;

class Music : public test::EngineTest {
 protected:
  /// Its clips are ID1, ID2 and so on, of one second each.
  static MusicPlaylist Playlist(std::string id, int clips = 2) {
    MusicPlaylist playlist{.Id = id};
    for (int number = 1; number <= clips; ++number) {
      playlist.AudioClipModels.push_back({test::MakeSilentClip(id + std::to_string(number), 1)});
    }
    return playlist;
  }

  // Declared before `music`, which takes its address when it is constructed.
  BaseMixerController& mixer = engine::Node::Create("mixer").AddComponent<BaseMixerController>();
  BaseMusicController music{&mixer, /*mute=*/false};
};

TEST_F(Music, APlaylistGoesOnAndRepeatsAfterAnInstantSwitch) {
  music.PlayPlaylist(Playlist("a"));
  RunSeconds(0.5);
  music.PlayPlaylist(Playlist("b"));
  // b1 starts at 0.5 s, b2 at 1.5 s, and b1 again at 2.5 s as the playlist repeats; the check is
  // at 3 s.
  RunSeconds(2.5);
  EXPECT_EQ(Speakers().ClipNames(), (Names{"a1", "b1", "b2", "b1"}));
  // A playlist without clips starts nothing but still ends the one before it.
  music.PlayPlaylist(Playlist("empty", 0));
  EXPECT_EQ(mixer.GetPlayingSounds("b"), 0);
}

TEST_F(Music, ACrossfadeOverlapsAndEndsEveryEarlierPlaylist) {
  music.PlayPlaylist(Playlist("a"));
  music.PlayPlaylist(Playlist("b"), Crossfade, 0.8f, 0.8f);
  // A quarter of the 0.8 s fade has passed, hence 0.75 and 0.25; the tolerance allows for whole
  // frames.
  RunSeconds(0.2);
  EXPECT_NEAR(Speakers().sounds.at(0)->settings.volume, 0.75, 0.03);
  EXPECT_NEAR(Speakers().sounds.at(1)->settings.volume, 0.25, 0.03);
  music.PlayPlaylist(Playlist("c"), Crossfade, 0, 2);
  RunSeconds(1.5);
  // Neither a2 nor b2 appears: a playlist that is fading out does not go on to its next clip.
  EXPECT_EQ(Speakers().ClipNames(), (Names{"a1", "b1", "c1", "c2"}));
}

TEST_F(Music, OfTwoSwitchesDuringAFadeOutOnlyTheSecondHappens) {
  music.PlayPlaylist(Playlist("a"));
  music.PlayPlaylist(Playlist("b"), FadeInFadeOut, 0, 0.5f);
  RunSeconds(0.3);
  music.PlayPlaylist(Playlist("c"), FadeInFadeOut, 0, 0.5f);
  EXPECT_EQ(Speakers().ClipNames(), Names{"a1"});
  // Now at 0.6 s, past the end of the fade that began at 0. A fade started anew by the second
  // switch would have lasted until 0.8 s.
  RunSeconds(0.3);
  EXPECT_EQ(Speakers().ClipNames(), (Names{"a1", "c1"}));
}

TEST_F(Music, AFadeOutOfNoLengthOrBeyondTheClipStillSwitches) {
  music.PlayPlaylist(Playlist("a"), FadeInFadeOut, 0, 5);
  music.PlayPlaylist(Playlist("b"), FadeInFadeOut, 0, 0);
  // The fade of 5 s outlasts b1, so the switch comes when b1 ends after one second, not after
  // five.
  music.PlayPlaylist(Playlist("c"), FadeInFadeOut, 0, 5);
  RunSeconds(1.5);
  EXPECT_EQ(Speakers().ClipNames(), (Names{"a1", "b1", "c1"}));
}

TEST_F(Music, AnInterruptedFadeLeavesTheNextMusicAlone) {
  music.PlayPlaylist(Playlist("a"));
  music.PlayPlaylist(Playlist("b"), FadeInFadeOut, 0, 0.5f);
  RunSeconds(0.2);
  music.PlayPlaylist(Playlist("c"));
  // Goes past 0.5 s, when the abandoned fade would have ended and started b1 or silenced the new
  // clip.
  RunSeconds(0.6);
  EXPECT_EQ(Speakers().ClipNames(), (Names{"a1", "c1"}));
  EXPECT_FALSE(Speakers().sounds.back()->isStopped);
  EXPECT_EQ(Speakers().sounds.back()->settings.volume, 1);
}

TEST_F(Music, EachShuffledPassMovesEveryClip) {
  // The first pass is held against the playlist's own order, so it too must move every clip. Three
  // clips leave two such orders, a2 a3 a1 and a3 a1 a2.
  Names previous{"a1", "a2", "a3"};
  ShufflePlaylistPlayback playback(Playlist("a", 3).AudioClipModels);
  for (int pass = 0; pass < 20; ++pass) {
    Names order;
    for (const std::string& before : previous) {
      order.push_back(playback.Next().AudioClip->Name());
      EXPECT_NE(order.back(), before);
    }
    EXPECT_TRUE(std::ranges::is_permutation(order, previous));
    previous = order;
  }
}

}  // namespace
}  // namespace tessaly::presentation
