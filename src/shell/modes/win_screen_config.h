#pragma once

#include <string>
#include <vector>

#include "base/guard.h"

namespace tessaly::shell {

struct WinScreenButtonConfig {
  std::string LocalizationKey;
  bool IsTransparent = false;
  base::Action Callback;
};

/// The buttons that a mode suggests for a result screen. The shell's own screen has two fixed ones.
struct WinScreenConfig {
  std::vector<WinScreenButtonConfig> ButtonsConfig;
};

}  // namespace tessaly::shell
