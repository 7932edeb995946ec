/*
 * Bundles the six event senders in one object and hands them out by const reference, so they live
 * exactly as long as the manager.
 */
#pragma once

#include "core/di/z_initialize_base.h"
#include "game_screen/analytics/game_analytics.h"
#include "game_screen/analytics/interface_analytics.h"
#include "game_screen/analytics/marketing_analytics.h"

namespace tessaly::game_screen {

/// The project's way to the game's own events.
class AnalyticsManager final : public core::ZInitializeBase {
 public:
  // The accessors bear the names of the types they return, so the types need the game_screen::
  // prefix throughout this class.
  const game_screen::MarketingAnalytics& MarketingAnalytics() const { return _marketing; }
  const game_screen::ScreenAnalytics& ScreenAnalytics() const { return _screen; }
  const game_screen::HintAnalytics& HintAnalytics() const { return _hint; }
  const game_screen::SettingsAnalytics& SettingsAnalytics() const { return _settings; }
  const game_screen::GameAnalytics& GameAnalytics() const { return _game; }
  const game_screen::TutorialAnalytics& TutorialAnalytics() const { return _tutorial; }

 private:
  // The senders have no data members and need no setup, so the manager reports itself ready at
  // once.
  void OnInitialize() override { SetInitialized(); }

  game_screen::MarketingAnalytics _marketing;
  game_screen::ScreenAnalytics _screen;
  game_screen::HintAnalytics _hint;
  game_screen::SettingsAnalytics _settings;
  game_screen::GameAnalytics _game;
  game_screen::TutorialAnalytics _tutorial;
};

}  // namespace tessaly::game_screen
