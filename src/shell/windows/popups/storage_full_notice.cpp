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
  if (localStorage->HasRunOutOfSpace()) OnRanOutOfSpace();
}

void StorageFullNotice::OnRanOutOfSpace() {
  if (_isShown) return;
  const auto manager = core::ProjectContext::TryGetInstance<ui::IWindowsManager>();
  if (manager && manager->GetTop()) return Show(*manager);
  _isWaiting = true;
}

void StorageFullNotice::OnWindowOpened(ui::IWindowController& /*window*/, ui::IWindowsManager& manager) {
  if (_isWaiting && !_isShown) Show(manager);
}

void StorageFullNotice::Show(ui::IWindowsManager& manager) {
  _isShown = true;
  _isWaiting = false;
  ui::AlertPopupTexts texts = ui::AlertPopupTexts::Of(ui::AlertPopupKind::StorageFull);
  texts.textKey = "um_storage_full_progress_kept_text";
  manager.Open<ui::ZorPopupController>(
      ui::BuildAlertPopup(ui::AlertPopupKind::StorageFull, {.back = &manager}, std::move(texts)), /*isPopup=*/true);
}

}  // namespace tessaly::shell
