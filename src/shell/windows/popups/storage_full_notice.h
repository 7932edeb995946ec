#pragma once

#include <memory>

#include "base/object.h"
#include "base/ref.h"

namespace tessaly::storage {
class LocalStorage;
}

namespace tessaly::ui {
class IWindowController;
class IWindowsManager;
class ZorPopupController;
}  // namespace tessaly::ui

namespace tessaly::shell {

/// Tells the player, once a run, that the device's storage is full and that their progress is kept until space is
/// freed, since the saves that failed are tried again. The alert opens over whatever window is on top, and the game
/// goes on under it. Until the player has closed it, it opens again over the next window wherever a scene change took
/// it away, or none could show it.
class StorageFullNotice final : public base::Object {
 public:
  explicit StorageFullNotice(const std::shared_ptr<storage::LocalStorage>& localStorage);

 private:
  void OnRanOutOfSpace();
  void OnWindowOpened(ui::IWindowController& window, ui::IWindowsManager& manager);
  void Show(ui::IWindowsManager& manager);

  bool _isDue = false;
  bool _isClosed = false;
  bool _isOpening = false;
  base::Ref<ui::ZorPopupController> _popup;
};

}  // namespace tessaly::shell
