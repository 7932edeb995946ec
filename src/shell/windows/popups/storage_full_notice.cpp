/*
 * Opens the storage alert when space runs out, or at the next opened window if none is there yet.
 * The flags keep it to one alert at a time and end it once the player presses OK.
 */
#include "shell/windows/popups/storage_full_notice.h"

#include "core/di/project_context.h"
#include "storage/local_storage/local_storage.h"
#include "ui/popups/alert_popups.h"
#include "ui/popups/zor_popup_controller.h"
#include "ui/windows/windows_manager.h"

namespace tessaly::shell {

StorageFullNotice::StorageFullNotice(const std::shared_ptr<storage::LocalStorage>& localStorage) {
  localStorage->RanOutOfSpace.Subscribe(this, &StorageFullNotice::OnRanOutOfSpace);
  ui::WindowsManager::OpenWindowStatic().Subscribe(this, &StorageFullNotice::OnWindowOpened);
  // Space may have run out before the subscription above, and the event alone would miss that.
  if (localStorage->HasRunOutOfSpace()) OnRanOutOfSpace();
}

void StorageFullNotice::OnRanOutOfSpace() {
  _isDue = true;
  const auto manager = core::ProjectContext::TryGetInstance<ui::IWindowsManager>();
  // With no manager or no window, `_isDue` stays set and `OnWindowOpened` takes over.
  if (manager && manager->GetTop()) Show(*manager);
}

void StorageFullNotice::OnWindowOpened(ui::IWindowController& /*window*/, ui::IWindowsManager& manager) {
  if (_isDue && !_isClosed && !_isOpening && !_popup) Show(manager);
}

void StorageFullNotice::Show(ui::IWindowsManager& manager) {
  ui::AlertPopupTexts texts = ui::AlertPopupTexts::Of(ui::AlertPopupKind::StorageFull);
  texts.textKey = "um_storage_full_progress_kept_text";
  ui::AlertPopupActions actions{.onOk = base::Guard(this, [this] { _isClosed = true; }), .back = &manager};
  // `_popup` is still unset while `Open` runs, so a window event raised inside it would otherwise
  // open a second alert.
  _isOpening = true;
  _popup = manager.Open<ui::ZorPopupController>(
      ui::BuildAlertPopup(ui::AlertPopupKind::StorageFull, std::move(actions), std::move(texts)), /*isPopup=*/true);
  _isOpening = false;
}

}  // namespace tessaly::shell
