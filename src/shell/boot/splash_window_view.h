#pragma once

#include "ui/windows/abstract_window_view.h"

namespace tessaly::shell {

/// The logo, which settles into place and fades away.
class SplashWindowView final : public ui::AbstractWindowView {
 public:
  void Describe(base::Fields& fields) override;

  // Neither completes once the view is gone.
  void StartShowAnimation(base::Action onComplete);
  void StartHideAnimation(base::Action onComplete);

 private:
  void OnUnsubscribe() override {}

  base::Ref<engine::CanvasGroup> _iconParent;
  bool _enableAnimation = true;
};

}  // namespace tessaly::shell
