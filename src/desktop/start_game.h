#pragma once

namespace tessaly::desktop {

struct PluginOptions;

/// Everything between a running engine, with its content mounted and its network chosen, and the game: the component
/// types, the stand-ins for the plug-ins, and the boot scene, which comes with the next frame.
void StartGame(const PluginOptions& options);

}  // namespace tessaly::desktop
