#pragma once

#include <memory>

#include "base/object.h"

namespace tessaly::storage {
class LocalStorage;
}

namespace tessaly::ui {
class IWindowController;
class IWindowsManager;
}  // namespace tessaly::ui

namespace tessaly::shell {

/// Tells the player, once a run, that the device's storage is full and that their progress is kept until space is
/// freed, since the saves that failed are tried again. The alert opens over whatever window is on top, and the game
/// goes on under it; between scenes it waits for the next window.
class StorageFullNotice final : public base::Object {
 public:
  explicit StorageFullNotice(const std::shared_ptr<storage::LocalStorage>& localStorage);

 private:
  void OnRanOutOfSpace();
  void OnWindowOpened(ui::IWindowController& window, ui::IWindowsManager& manager);
  void Show(ui::IWindowsManager& manager);

  bool _isWaiting = false;
  bool _isShown = false;
};

}  // namespace tessaly::shell
