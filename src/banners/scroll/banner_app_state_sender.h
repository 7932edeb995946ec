#pragma once

namespace tessaly::banners {

/// Lets the application know that the player is active.
class IBannerAppStateSender {
 public:
  virtual ~IBannerAppStateSender() = default;

  /// At the end of every drag of the row.
  virtual void TrackUserAction() = 0;
};

}  // namespace tessaly::banners
