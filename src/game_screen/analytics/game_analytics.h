#pragma once

#include "game_screen/analytics/game_analytics_data.h"
#include "game_screen/win_screen/win_screen_game_info.h"

namespace tessaly::game_screen {

/// The events of a match.
class GameAnalytics {
 public:
  void SendGameStart(const GameAnalyticsData& data) const;
  void SendGameContinue(const GameAnalyticsData& data) const;
  void SendGameQuit(const GameAnalyticsData& data) const;
  /// After the outcome has been recorded: it reports one level less than `data` holds. The result is given because the
  /// scores do not tell it when a side ran out of words.
  void SendGameFinish(const GameAnalyticsData& data, WinStatus result) const;
  void SendGameMove(const GameAnalyticsData& data) const;
};

}  // namespace tessaly::game_screen
