/*
 * Shows the calibration window and ties its pictures to its visibility: they are set before the
 * opening begins and cleared when the closing has finished. Hiding also tells the UI controller to
 * close the tournaments screen. Clicks go out through the callbacks given to `Subscribe`, and
 * `OnUnsubscribe` drops them.
 */
#include "tournaments/ui/calibration/tournaments_calibration_screen_view.h"

#include "base/fields.h"
#include "engine/canvas/canvas.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "tournaments/tournaments_controller.h"
#include "tournaments/ui/calibration/lazy_image_setters.h"
#include "tournaments/ui/tournaments_ui_controller.h"

namespace tessaly::tournaments {

void TournamentsCalibrationScreenView::Describe(base::Fields& fields) {
  AbstractWindowView::Describe(fields);
  fields.Optional("windowCanvas", _windowCanvas);
  fields.Required("backBtn", _backBtn);
  fields.Required("helpBtn", _helpBtn);
  fields.Optional("description", _description);
  fields.Optional("actionBtn", _actionBtn);
  fields.Optional("lazySetters", _lazySetters);
}

void TournamentsCalibrationScreenView::ShowLogic(base::Action onComplete) {
  if (const TournamentsController* root = _services ? _services->Root() : nullptr; _windowCanvas && root) {
    const int order = root->Settings().ScreenSortingOrder;
    // A negative order means no override: -1 turns the canvas's own sorting off, while 0 and above
    // are applied as they are.
    _windowCanvas->SetOverrideSorting(order >= 0);
    if (order >= 0) _windowCanvas->SetSortingOrder(order);
  }
  // Comes before the base opening, so that the pictures are in place when it starts; entries may
  // be null.
  for (const auto& setter : _lazySetters) {
    if (setter) setter->Show();
  }
  AbstractWindowView::ShowLogic(std::move(onComplete));
}

void TournamentsCalibrationScreenView::HideLogic(base::Action onComplete) {
  // The pictures go once the screen is out of sight: an image without one would show a blank while it slides away.
  AbstractWindowView::HideLogic(Guard(this, [this, onComplete = std::move(onComplete)] {
    for (const auto& setter : _lazySetters) {
      if (setter) setter->Hide();
    }
    // Called after the clearing, so whoever waits for the end finds the images already emptied.
    if (onComplete) onComplete();
  }));
  // Follows the start of the base hiding without waiting for the callback above; with no enabled
  // root there is nobody to tell.
  TournamentsController* root = _services ? _services->EnabledRoot() : nullptr;
  if (!root) return;
  if (auto* ui = dynamic_cast<TournamentsUiController*>(&root->UiController())) ui->CloseTournamentsScreen();
}

void TournamentsCalibrationScreenView::Subscribe(base::Action onBack, base::Action onInfo,
                                                 std::function<void(engine::Rect)> onPlay) {
  _backBtn->Clicked.Subscribe(this, std::move(onBack));
  _helpBtn->Clicked.Subscribe(this, std::move(onInfo));
  if (_actionBtn) {
    _actionBtn->Clicked.Subscribe(this, [this, onPlay = std::move(onPlay)] {
      // The rectangle is read at the tap, so it reflects the button's layout at that moment.
      if (onPlay) onPlay(_actionBtn->GetNode().LocalRect());
    });
  }
}

void TournamentsCalibrationScreenView::OnUnsubscribe() {
  _backBtn->Clicked.UnsubscribeAll(this);
  _helpBtn->Clicked.UnsubscribeAll(this);
  if (_actionBtn) _actionBtn->Clicked.UnsubscribeAll(this);
}

void TournamentsCalibrationScreenView::SetDescriptionText(const std::string& text) {
  if (_description) _description->SetText(text);
}

}  // namespace tessaly::tournaments
