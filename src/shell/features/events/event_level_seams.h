#pragma once

#include <cstdint>
#include <memory>

#include "events/processing/public_api/event_play_records.h"

namespace tessaly::shell {

class GameModeController;

/// The player's segment for the events framework, and each event type's segmentation parameter.
class ISegmentationResolver {
 public:
  virtual ~ISegmentationResolver() = default;
  virtual int GetSegment() const = 0;
  virtual int GetSegmentationParameter(std::uint32_t eventTypeId) const = 0;
};

/// Every player in one segment: the game has no segmentation.
class DummySegmentationResolver final : public ISegmentationResolver {
 public:
  int Segment = 0;
  int SegmentationParameter = 0;

  int GetSegment() const override { return Segment; }
  int GetSegmentationParameter(std::uint32_t /*eventTypeId*/) const override { return SegmentationParameter; }
};

/// Starts the level that an event asks for.
class ILevelStartRequestHandler {
 public:
  virtual ~ILevelStartRequestHandler() = default;
  virtual void HandleEventPlayRequest(events::EventPlayRequestPtr request) = 0;
};

/// Asks the game modes for an events-framework game with the request, keeping saved data.
class DummyGameStartRequestHandler final : public ILevelStartRequestHandler {
 public:
  explicit DummyGameStartRequestHandler(std::shared_ptr<GameModeController> gameModeController)
      : _gameModeController(std::move(gameModeController)) {}

  void HandleEventPlayRequest(events::EventPlayRequestPtr request) override;

 private:
  /// Weak: the game modes hold the events strategy, which reaches this handler through the facade.
  std::weak_ptr<GameModeController> _gameModeController;
};

}  // namespace tessaly::shell
