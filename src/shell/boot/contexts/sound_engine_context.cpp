/*
 * Registers the sound settings with the playback controller and binds the sound manager at once,
 * while the player's sound switch is applied later, when the user profile arrives.
 */
#include "shell/boot/contexts/sound_engine_context.h"

#include "core/di/project_context.h"
#include "game/saving/user_profile_manager.h"
#include "presentation/sound/playback_controller.h"
#include "presentation/sound/sound_engine_settings.h"
#include "shell/sound/sound_manager.h"

namespace tessaly::shell {

void SoundEngineContext::Describe(base::Fields& fields) {
  fields.Required("soundEngineSettingsScriptable", _soundEngineSettingsScriptable);
}

void SoundEngineContext::InitContainer() {
  presentation::PlaybackController::AddSettings(*_soundEngineSettingsScriptable);
  // Other services can obtain the manager before Init has run, since the profile is bound only
  // after the device utilities are ready.
  const auto sounds = BindWithImplementation<game_screen::ISoundManager>(std::make_shared<SoundManager>());
  core::ProjectContext::AddCallback<game::UserProfileManager>(
      [sounds](const auto& profile) { sounds->Init(profile->IsSound()); });
}

}  // namespace tessaly::shell
