/*
 * Names the asset's data fields; all are optional, and the priority member starts at 127.
 */
#include "presentation/sound/sound_engine_settings.h"

namespace tessaly::presentation {

void SoundEngineSettingsScriptable::Describe(base::Fields& fields) {
  fields.Optional("soundModels", _soundModels);
  fields.Optional("playlists", _playlists);
  fields.Optional("priority", _priority);
}

}  // namespace tessaly::presentation
