/*
 * Hands messages to the game's handler, posted by Send or called directly by SendNow; without a
 * handler both do nothing. The free functions spare plug-ins the lookup of the messenger and the
 * quoting of a state.
 */
#include "desktop/plugins/common/messenger.h"

#include "base/json.h"
#include "engine/scene/application.h"
#include "engine/scene/log.h"

namespace tessaly::desktop {

void Messenger::Send(std::string_view message, std::string_view data) const {
  if (_handler) _handler->Post("onMessage", {message, data});
}

void Messenger::SendNow(std::string_view message, std::string_view data) const {
  if (_handler) engine::RunLogged([&] { _handler->Call("onMessage", message, data); });
}

void SendMessage(std::string_view message, std::string_view data) {
  engine::System<Messenger>().Send(message, data);
}

std::string StateData(std::string_view state) {
  return "{\"state\":" + base::QuoteJson(state) + '}';
}

}  // namespace tessaly::desktop
