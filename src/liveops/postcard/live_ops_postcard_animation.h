#pragma once

#include <cstdint>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace tessaly::engine {
class Graphic;
}

namespace tessaly::liveops {

class LiveOpsController;

/// What a complete postcard may play while it is the card shown. Its card initialises it with its stage, and starts
/// and stops it as the card is shown and hidden.
class LiveOpsPostcardAnimationBase : public engine::Component {
 public:
  virtual void Initialize(const base::Ref<LiveOpsController>& controller, std::int32_t stage) {
    LiveOpsController = controller;
    Stage = stage;
  }
  virtual void StartAnimation() = 0;
  virtual void StopAnimation() = 0;

  std::int32_t Stage = 0;
  base::Ref<liveops::LiveOpsController> LiveOpsController;
};

/// A stand-in for a real postcard animation: the postcard fades out and back in, over and over.
///
///     - LiveOpsPostcardAnimationMock: {postcard: picture}
class LiveOpsPostcardAnimationMock final : public LiveOpsPostcardAnimationBase {
 public:
  void Describe(base::Fields& fields) override;

  void StartAnimation() override;
  void StopAnimation() override;
  bool IsPlaying() const { return _isPlaying; }

 private:
  void OnDestroy() override { _tween.Kill(); }

  base::Ref<engine::Graphic> _postcard;
  engine::Tween _tween;
  bool _isPlaying = false;
};

}  // namespace tessaly::liveops
