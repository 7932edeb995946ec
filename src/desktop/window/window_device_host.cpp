/*
 * Passes the device's requests on to SDL or to the window; a failure is logged only for opening an
 * address.
 */
#include "desktop/window/window_device_host.h"

#include <SDL.h>

#include "desktop/window/window.h"
#include "engine/scene/log.h"

namespace tessaly::desktop {

std::string WindowDeviceHost::Clipboard() {
  // SDL allocates this text, so SDL_free must release it, which happens after the result has been
  // copied into the string.
  const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
  return text ? text.get() : "";
}

void WindowDeviceHost::SetClipboard(const std::string& text) {
  SDL_SetClipboardText(text.c_str());
}

void WindowDeviceHost::OpenUrl(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) engine::Log::Warning(std::string("Cannot open an address: ") + SDL_GetError());
}

void WindowDeviceHost::Minimize() {
  _window.Minimize();
}

void WindowDeviceHost::KeepScreenAwake(bool isAwake) {
  isAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

}  // namespace tessaly::desktop
