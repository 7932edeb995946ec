#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/guard.h"
#include "engine/math/rect.h"
#include "tournaments/tournaments_services.h"
#include "ui/windows/abstract_window_view.h"

namespace tessaly::engine {
class Button;
class Canvas;
class Label;
}  // namespace tessaly::engine

namespace tessaly::tournaments {

class LazyImageSetterController;

/// The calibration screen's look: back, help and play buttons and the description, and pictures that its images
/// hold only while it is shown. The leaderboards screens build on it. Hiding it lets the next tournament screen open.
class TournamentsCalibrationScreenView : public ui::AbstractWindowView {
 public:
  void Describe(base::Fields& fields) override;

  using AbstractWindowView::Subscribe;
  /// `onPlay` is told where the play button is, in world units.
  virtual void Subscribe(base::Action onBack, base::Action onInfo, std::function<void(engine::Rect)> onPlay);
  void SetDescriptionText(const std::string& text);
  /// What the screen reaches of the module: its controller hands on those of the settings it is opened with.
  virtual void SetServices(TournamentsServicesPtr services) { _services = std::move(services); }

 protected:
  void OnUnsubscribe() override;
  void ShowLogic(base::Action onComplete) override;
  void HideLogic(base::Action onComplete) override;

  base::Ref<engine::Canvas> _windowCanvas;
  base::Ref<engine::Button> _backBtn;
  base::Ref<engine::Button> _helpBtn;
  base::Ref<engine::Label> _description;
  base::Ref<engine::Button> _actionBtn;
  std::vector<base::Ref<LazyImageSetterController>> _lazySetters;
  TournamentsServicesPtr _services;
};

}  // namespace tessaly::tournaments
