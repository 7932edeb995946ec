#pragma once

#include "banners/view/banner_view.h"
#include "base/guard.h"

namespace tessaly::banners {

enum class RequestType { Show, Hide, Destroy };

/// One waiting or running request.
struct ViewActivityRequest {
  ViewRef Target;
  /// May be empty.
  base::Action OnComplete;
  banners::RequestType RequestType = banners::RequestType::Show;
  bool WithAnimation = false;
};

}  // namespace tessaly::banners
