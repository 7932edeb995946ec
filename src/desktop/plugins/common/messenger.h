#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/native/native_object.h"

namespace tessaly::desktop {

/// The plug-ins' way back into the game, reached as `System<Messenger>()`. Until the game has given its handler,
/// messages are lost. Main thread only.
class Messenger {
 public:
  void SetHandler(std::shared_ptr<engine::NativeObject> handler) { _handler = std::move(handler); }

  /// Arrives at the start of the next frame, so never inside the call that it answers.
  void Send(std::string_view message, std::string_view data) const;
  /// For when there may be no next frame.
  void SendNow(std::string_view message, std::string_view data) const;

 private:
  std::shared_ptr<engine::NativeObject> _handler;
};

/// `System<Messenger>().Send`.
void SendMessage(std::string_view message, std::string_view data = "{}");

/// The data of most messages: {"state":STATE}.
std::string StateData(std::string_view state);

}  // namespace tessaly::desktop
