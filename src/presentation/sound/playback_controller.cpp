/*
 * Serves the static facade from a single Playback object. Settings sources are merged into tables
 * by id, and play requests look their models up there before passing them to the sound or music
 * controller. Both controllers share one mixer. Mute requests are kept as sets of reasons, whose
 * events drive the controllers.
 */
#include "presentation/sound/playback_controller.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/scene/application.h"
#include "engine/scene/node.h"
#include "presentation/sound/music_controller.h"
#include "presentation/sound/sound_controller.h"
#include "presentation/sound/sound_engine_settings.h"

namespace tessaly::presentation {
namespace {

// Raises its event only when the set turns from empty to filled or back. With "ad" and then
// "pause" added, only the first raises true; after both are removed, only the second removal
// raises false.
struct MuteReasons {
  std::set<std::string> reasons;
  base::Event<bool> changed;

  void Add(std::string_view reason) {
    // A repeated reason is not inserted, so it raises nothing and needs only one removal.
    if (reasons.emplace(reason).second && reasons.size() == 1) changed.Raise(true);
  }
  void Remove(std::string_view reason) {
    // Checking the count keeps the removal of an unknown reason from raising false on a set that
    // was empty anyway.
    if (reasons.erase(std::string(reason)) > 0 && reasons.empty()) changed.Raise(false);
  }
};

struct SettingsSource {
  /// An asset can be destroyed with its bundle while it is still listed.
  base::Ref<ISoundEngineSettings> settings;
  // Holds the share that Pin returns for as long as the entry is listed.
  std::shared_ptr<ISoundEngineSettings> ownership;
};

base::Ref<BaseMixerController> CreateMixer() {
  engine::Node& node = engine::Node::Create("MixerController");
  // The mixer adds its audio sources to this node, so keeping the node lets sounds play on through
  // scene loads.
  node.KeepAcrossScenes();
  return &node.AddComponent<BaseMixerController>();
}

/// What stands behind the facade, from its first use to the end of the application.
struct Playback : base::Object {
  // Declared before both controllers, since members are initialized in this order and each
  // controller receives it.
  base::Ref<BaseMixerController> mixer = CreateMixer();
  BaseSoundController sounds{mixer, /*mute=*/false};
  BaseMusicController music{mixer, /*mute=*/false};
  MuteReasons soundMute;
  MuteReasons musicMute;
  std::vector<SettingsSource> sources;
  std::map<std::string, SoundModel> soundModels;
  std::map<std::string, MusicPlaylist> playlists;

  Playback() {
    // Both controllers start unmuted, which matches the empty sets; from then on these events keep
    // them in step.
    soundMute.changed.Subscribe(this, [this](bool mute) { sounds.UpdateMute(mute); });
    musicMute.changed.Subscribe(this, [this](bool mute) { music.UpdateMute(mute); });
  }

  auto Find(const ISoundEngineSettings& settings) {
    return std::ranges::find_if(sources, [&](const SettingsSource& source) { return source.settings == &settings; });
  }

  void RebuildTables() {
    // Destroyed sources have to go first, because the sort and the loops below call through the
    // reference.
    std::erase_if(sources, [](const SettingsSource& source) { return !source.settings; });
    // Later sources overwrite earlier ones. If priorities 1 and 5 both define "click", the one
    // from 5 stays; between equal priorities the source added later wins, as the sort is stable.
    std::ranges::stable_sort(sources, {}, [](const SettingsSource& source) { return source.settings->Priority(); });
    // Emptied before refilling, so that ids of a removed source do not linger.
    soundModels.clear();
    playlists.clear();
    for (const SettingsSource& source : sources) {
      for (const SoundModel& model : source.settings->SoundsModels()) soundModels[model.Id] = model;
      for (const MusicPlaylist& playlist : source.settings->Playlists()) playlists[playlist.Id] = playlist;
    }
  }
};

Playback& State() {
  return engine::System<Playback>();
}

}  // namespace

void PlaybackController::AddSettings(ISoundEngineSettings& settings) {
  Playback& state = State();
  // Sources are told apart by address, not by their contents.
  if (state.Find(settings) != state.sources.end()) return;
  state.sources.push_back({&settings, base::Pin(&settings)});
  state.RebuildTables();
}

void PlaybackController::RemoveSettings(const ISoundEngineSettings& settings) {
  Playback& state = State();
  const auto found = state.Find(settings);
  if (found == state.sources.end()) return;
  state.sources.erase(found);
  // Rebuilding, rather than erasing ids, brings back entries that the removed source had
  // overridden. Music already playing keeps its own copy of the clips.
  state.RebuildTables();
}

void PlaybackController::PlaySound(const SoundId& id, float firstPlayDelaySeconds, unsigned repeatTime,
                                   std::function<void()> onPlaySoundFinished) {
  Playback& state = State();
  const auto found = state.soundModels.find(id.text);
  // The finish callback is dropped as well, so a caller that waits for it gets no call for an
  // unknown id.
  if (found == state.soundModels.end()) return;
  state.sounds.PlaySound(found->second, firstPlayDelaySeconds, repeatTime, std::move(onPlaySoundFinished));
}

void PlaybackController::StopLastSound(const SoundId& soundId) {
  State().sounds.StopLast(soundId.text);
}

void PlaybackController::StopAllSounds(const SoundId& soundId) {
  State().sounds.StopAll(soundId.text);
}

void PlaybackController::StopAllSounds() {
  State().sounds.StopAll();
}

int PlaybackController::GetPlayingSounds(const SoundId& soundId) {
  return State().sounds.GetPlayingSounds(soundId.text);
}

void PlaybackController::PlayPlaylist(const SoundId& id) {
  Playback& state = State();
  const auto found = state.playlists.find(id.text);
  // Uses the default instant transition, so asking for the playlist that is already running starts
  // it again.
  if (found != state.playlists.end()) state.music.PlayPlaylist(found->second);
}

void PlaybackController::StopCurrentMusicPlaylist() {
  State().music.StopCurrentMusicPlaylist();
}

void PlaybackController::AddSoundMuteReason(std::string_view reason) {
  State().soundMute.Add(reason);
}

void PlaybackController::RemoveSoundMuteReason(std::string_view reason) {
  State().soundMute.Remove(reason);
}

void PlaybackController::AddMusicMuteReason(std::string_view reason) {
  State().musicMute.Add(reason);
}

void PlaybackController::RemoveMusicMuteReason(std::string_view reason) {
  State().musicMute.Remove(reason);
}

bool PlaybackController::SoundMute() {
  // Read from the reasons themselves, which change before the event is raised, so a subscriber
  // that asks here gets the new state.
  return !State().soundMute.reasons.empty();
}

bool PlaybackController::MusicMute() {
  return !State().musicMute.reasons.empty();
}

base::Event<bool>& PlaybackController::OnSoundMuteChanged() {
  return State().soundMute.changed;
}

base::Event<bool>& PlaybackController::OnMusicMuteChanged() {
  return State().musicMute.changed;
}

}  // namespace tessaly::presentation
