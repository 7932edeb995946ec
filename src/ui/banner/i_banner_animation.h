#pragma once

#include "base/guard.h"

namespace tessaly::ui {

/// How a feature's banner comes and goes. The callbacks may be empty.
class IBannerAnimation {
 public:
  virtual ~IBannerAnimation() = default;

  virtual void Show(bool animated, base::Action callback) = 0;
  virtual void Hide(bool animated, base::Action callback) = 0;
  /// Brings whatever is playing to its end, at once.
  virtual void DoFinalize() = 0;
};

}  // namespace tessaly::ui
