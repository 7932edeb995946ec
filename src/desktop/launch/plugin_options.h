#pragma once

#include "desktop/plugins/plugins.h"

namespace tessaly::desktop {

class CommandLine;

/// What a phone's network, store and servers would decide.
struct PluginOptions {
  PluginSettings plugins;
  bool isOffline = false;

  /// Lets `commandLine` fill these in; they must outlive its parsing.
  void AddTo(CommandLine& commandLine);
  /// Installs the stand-ins. The application must be running, and its first scene not loaded yet.
  void Apply() const;
};

}  // namespace tessaly::desktop
