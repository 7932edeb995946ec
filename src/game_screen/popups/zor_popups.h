#pragma once

#include "base/ref.h"
#include "ui/popups/zor_popup_data.h"

namespace tessaly::ui {
class IWindowsManager;
}

namespace tessaly::game_screen {

/// One content of the generic popup. The data that it gives outlives it.
class IZorPopupImplementation {
 public:
  virtual ~IZorPopupImplementation() = default;
  virtual ui::ZorPopupData GetZorPopupData() const = 0;
};

/// Asks before a match in progress is thrown away. "Yes" leaves the popup open, for the restart replaces the scene.
class AreYouSureZorPopup final : public IZorPopupImplementation {
 public:
  static constexpr const char* ScreenId = "are_you_sure_popup";

  /// `onConfirm` may be empty.
  AreYouSureZorPopup(ui::IWindowsManager& windowsManager, base::Action onConfirm);
  ui::ZorPopupData GetZorPopupData() const override;

 private:
  base::Ref<ui::IWindowsManager> _windowsManager;
  base::Action _onConfirm;
};

/// Says that a valid word has no definition.
class NoDiskSpaceZorPopup final : public IZorPopupImplementation {
 public:
  static constexpr const char* ScreenId = "word_definition_error_popup";

  explicit NoDiskSpaceZorPopup(ui::IWindowsManager& windowsManager);
  ui::ZorPopupData GetZorPopupData() const override;

 private:
  base::Ref<ui::IWindowsManager> _windowsManager;
};

}  // namespace tessaly::game_screen
