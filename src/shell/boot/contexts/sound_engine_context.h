#pragma once

#include "core/di/scriptable_context.h"

namespace tessaly::presentation {
class SoundEngineSettingsScriptable;
}

namespace tessaly::shell {

/// Loads the shell's sounds and binds `SoundManager`.
class SoundEngineContext final : public core::ScriptableContext {
 public:
  void Describe(base::Fields& fields) override;

 private:
  void InitContainer() override;

  base::Ref<presentation::SoundEngineSettingsScriptable> _soundEngineSettingsScriptable;
};

}  // namespace tessaly::shell
