#pragma once

#include <memory>
#include <vector>

#include "base/object.h"
#include "shell/windows/popups/pop_up_provider.h"

namespace tessaly::ui {
class IWindowController;
}

namespace tessaly::shell {

/// Lets the features take turns at putting a popup over one window.
class PopUpsProvidersController final : public base::Object {
 public:
  using Providers = std::vector<std::shared_ptr<IPopUpProvider>>;

  /// The most important first. Empty entries, which stand for features that are off, are dropped.
  explicit PopUpsProvidersController(Providers providers);

  /// For a window that has just begun to take input. If it still does at the end of the frame, the first provider
  /// with a popup shows it; if none has one, all are subscribed. The window calls `Unsubscribe` when it loses input.
  void ShowPopUps(ui::IWindowController& window);

  bool TryShowPopUp();
  void Subscribe();
  void Unsubscribe();

 private:
  Providers _providers;
};

}  // namespace tessaly::shell
