#pragma once

#include <vector>

#include "engine/math/color.h"
#include "ui/windows/abstract_window_view.h"

namespace tessaly::engine {
class Image;
}

namespace tessaly::ui {
class ZorButton;
}

namespace tessaly::shell {

/// Four difficulties and a way out: a sheet on a phone's bottom edge, and on a tablet a panel over its target.
class ActionSheetWindowView final : public ui::AbstractWindowView,
                                    public ui::IShowAnimation,
                                    public ui::IHideAnimation {
 public:
  struct Actions {
    base::Action onEasy, onMedium, onHard, onExpert, onCancel;
  };

  /// Without one, the tablet's panel stays where it is.
  base::Ref<engine::Node> TargetRect;

  void Describe(base::Fields& fields) override;
  void Init() override;
  void OnOrientationChanged(ui::ZorScreenOrientation orientation) override;
  void PlayShow(base::Action showLogic, base::Action onComplete) override;
  void PlayHide(base::Action hideLogic, base::Action onComplete) override;

  using AbstractWindowView::Subscribe;
  void Subscribe(const Actions& actions);

 private:
  void OnUnsubscribe() override;

  void PlaceOnTarget();
  void RiseOnTarget(base::Action onComplete);
  void FadeBackground(engine::Color from, engine::Color to);

  base::Ref<ui::ZorButton> _easyButton;
  base::Ref<ui::ZorButton> _mediumButton;
  base::Ref<ui::ZorButton> _hardButton;
  base::Ref<ui::ZorButton> _expertButton;
  std::vector<base::Ref<ui::ZorButton>> _cancelButtons;
  base::Ref<engine::Node> _content;
  base::Ref<engine::CanvasGroup> _contentGroup;
  base::Ref<engine::Image> _background;

  engine::Color _startColor;
  engine::Color _endColor;
};

}  // namespace tessaly::shell
