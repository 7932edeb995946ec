#pragma once

#include <string_view>

// The events of what the player sees and presses around a match.

namespace tessaly::game_screen {

class HintAnalytics {
 public:
  void SendHintUsed(int levelNumber) const;
  void SendHintNeeded(int levelNumber) const;
  void SendHintAdd(int levelNumber, int number) const;
};

class ScreenAnalytics {
 public:
  static bool IsScreenAllowed(std::string_view screen);

  /// Sends nothing for a screen that is not allowed.
  void SentScreen(std::string_view screen) const;
  /// For any screen with a name.
  void SentScreenAction(std::string_view screen, std::string_view action) const;
};

/// `placement` is the screen from which the settings were opened. An empty argument sends nothing.
class SettingsAnalytics {
 public:
  void SendSettingsDisplay(std::string_view placement) const;
  void SendSettingsAction(std::string_view placement, std::string_view action) const;
};

/// The guided tutorial; `step` is a step's `TutorialId`.
class TutorialAnalytics {
 public:
  void SentTutorialScreen(int step) const;
  void SentTutorialAction(int step) const;
  void SentTutorialFinish() const;
};

}  // namespace tessaly::game_screen
