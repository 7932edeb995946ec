#pragma once

#include <filesystem>
#include <string>
#include <vector>

// What the process's surroundings say, for whatever the command line leaves open.

namespace tessaly::engine {

/// `tessaly` under the XDG data folder.
std::filesystem::path DefaultDataFolder();
/// `content` beside the folder of the running program, whatever the working directory.
std::filesystem::path DefaultContentFolder();
/// The user's desktop, or the home folder when there is none.
std::filesystem::path DefaultDesktopFolder();
/// The locale variables as tags ("pt_BR.UTF-8" gives "pt-BR"), the most wanted first; "en-US" when they name none.
std::vector<std::string> SystemLanguages();

}  // namespace tessaly::engine
