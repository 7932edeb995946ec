#pragma once

#include <memory>

#include "shell/windows/action_sheet/action_sheet_window_view.h"
#include "ui/windows/abstract_window_controller.h"

namespace tessaly::shell {

class SoundManager;

/// What a choice could lead to. Neither is wired.
enum class ActionSheetCommandType { StartGame, SmthWrongPopUp };

struct ActionSheetSettings {
  /// What the panel is centred on, on a tablet. May be empty.
  base::Ref<engine::Node> TargetRect;
};

/// A popup that offers a choice of difficulty. The levels have none, so no screen opens it, and choosing only clicks.
class ActionSheetWindowController final : public ui::AbstractWindowController<ActionSheetWindowView>,
                                          public ui::IOpen<ActionSheetSettings> {
 public:
  ActionSheetWindowController();

  std::string ScreenId() const override;
  void Open(ActionSheetSettings settings) override { _view->TargetRect = settings.TargetRect; }

 private:
  void OnSubscribe() override;
  void OnDifficulty();
  void OnCancel();

  std::shared_ptr<SoundManager> _soundManager;
};

}  // namespace tessaly::shell
