/*
 * Sends one analytics event for each failure handed to it and keeps no state.
 */
#include "game_screen/analytics/game_handled_exception.h"

#include "platform/analytics/zorvane_analytics.h"

namespace tessaly::game_screen {

void GameHandledException::Send(const GameHandledExceptionData& data) {
  namespace Names = GameHandledExceptionConstants;
  // Source and reason go out even when empty, so the caller should fill both. With the optional
  // fields empty the event has three parameters.
  platform::ZorvaneAnalytics::Create(Names::EventName)
      .AddParam(Names::Module, GameHandledExceptionModuleType::Game)
      .AddParam(Names::Source, data.Source)
      .AddParam(Names::Reason, data.Reason)
      .AddOptionalParam(Names::Version, !data.Version.empty(), data.Version)
      .AddOptionalParam(Names::Object, !data.ObjectName.empty(), data.ObjectName)
      .AddOptionalParam(Names::Message, !data.Message.empty(), data.Message)
      .Send(false, __func__);
}

}  // namespace tessaly::game_screen
