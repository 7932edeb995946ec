#pragma once

#include "ui/popups/zor_popup_view.h"
#include "ui/windows/abstract_window_controller.h"

namespace tessaly::ui {

/// The generic popup. Its view, for a catalog's `windows`, is "ui/popups/popup".
class ZorPopupController final : public AbstractWindowController<ZorPopupView>, public IOpen<ZorPopupData> {
 public:
  void Open(ZorPopupData value) override { _data = std::move(value); }
  std::string ScreenId() const override { return _data ? _data->ScreenId : std::string(); }

 private:
  void OnShow(bool playAnimation, base::Action onComplete) override;
  void OnLanguageChanged(const std::string& langCode) override;
  void OnSubscribe() override;

  /// Kept until the next `Open`: a full window may cover the popup, which is then shown again.
  std::optional<ZorPopupData> _data;
};

}  // namespace tessaly::ui
