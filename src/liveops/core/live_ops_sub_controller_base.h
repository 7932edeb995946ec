#pragma once

namespace tessaly::liveops {

class LiveOpsController;

/// The back reference of every sub-controller of `LiveOpsController`. It may be null where a sub-controller is used on
/// its own, as in tests; it then counts as enabled.
class LiveOpsSubControllerBase {
 public:
  explicit LiveOpsSubControllerBase(LiveOpsController* controller) : _controller(controller) {}
  virtual ~LiveOpsSubControllerBase() = default;

  LiveOpsController* Controller() const { return _controller; }
  bool IsEnabled() const;

 private:
  LiveOpsController* _controller;
};

}  // namespace tessaly::liveops
