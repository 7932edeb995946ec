#pragma once

#include <string>

namespace tessaly::game_screen {

struct DefinitionWindowSettings {
  /// The title, in capitals.
  std::string Word;
  std::string Definition;
  /// The word comes from the second list, whose definitions carry no source line.
  bool IsOxford = false;
};

}  // namespace tessaly::game_screen
