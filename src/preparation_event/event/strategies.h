#pragma once

#include <cstdint>
#include <memory>

#include "base/guard.h"
#include "events/processing/public_api/event_play_records.h"
#include "preparation_event/rules/finish_rules.h"

namespace tessaly::preparation_event {

class PreparationEvent;

enum class LevelsStrategyType { Dummy = 0, EventLevels = 1, AnyLevel = 2 };
TESSALY_ENUM_NAMES(LevelsStrategyType, Dummy, EventLevels, AnyLevel)

/// What happens once an event's finish time has passed: how long it lingers, which finish popup it offers and when
/// it is hidden.
class BaseFinishEventStrategy {
 public:
  BaseFinishEventStrategy(FinishEventStrategyType type, PreparationEvent& event) : _type(type), _event(event) {}
  virtual ~BaseFinishEventStrategy() = default;

  FinishEventStrategyType Type() const { return _type; }
  std::uint32_t FinishTime() const;
  bool IsFinishedByTime() const;
  /// 0 while the event has not started.
  std::uint64_t AutoFinishDateTime() const;
  bool IsAutoFinishedByTime() const;

  /// Stops the auto-finish timer.
  virtual void ResetState();
  /// In `Finished`, arms the auto-finish timer.
  virtual void UpdateState();
  virtual void SetFinishedState(bool onInit);
  virtual bool TryShowFinishWinPopup(base::Action onPopupClosed);
  virtual bool TryShowFinishLosePopup(base::Action onPopupClosed);
  virtual void FinishWinPopupOpened() {}
  virtual void FinishWinPopupClosed() {}
  virtual void FinishLosePopupOpened() {}
  virtual void FinishLosePopupClosed() {}

 protected:
  /// The player has seen the event: its banner, screen or a widget.
  bool IsSeen() const;
  bool OpenFinishPopup(bool isWin, base::Action onPopupClosed);
  bool OpenVipFinishPopup(bool isWin, base::Action onPopupClosed);
  void TrackAutoFinish();
  void RequestShowPopup();

  FinishEventStrategyType _type;
  PreparationEvent& _event;
};

/// Finishes by winning or by time; both popups hide the event when they close.
class ByTimeAndWinFinishEventStrategy final : public BaseFinishEventStrategy {
 public:
  explicit ByTimeAndWinFinishEventStrategy(PreparationEvent& event)
      : BaseFinishEventStrategy(FinishEventStrategyType::ByTimeAndWin, event) {}

  bool TryShowFinishWinPopup(base::Action onPopupClosed) override;
  void FinishWinPopupOpened() override;
  void FinishWinPopupClosed() override;
  void FinishLosePopupOpened() override;
  void FinishLosePopupClosed() override;
};

class ByTimeFinishEventStrategy final : public BaseFinishEventStrategy {
 public:
  explicit ByTimeFinishEventStrategy(PreparationEvent& event)
      : BaseFinishEventStrategy(FinishEventStrategyType::ByTime, event) {}

  void FinishLosePopupOpened() override;
  void FinishLosePopupClosed() override;
};

/// A VIP balance's: a player who is not VIP keeps the event for its extra time after the finish, during which VIP can
/// still be bought; the VIP finish timer marks the end of it.
class VipFinishEventStrategy final : public BaseFinishEventStrategy {
 public:
  explicit VipFinishEventStrategy(PreparationEvent& event)
      : BaseFinishEventStrategy(FinishEventStrategyType::Vip, event) {}

  /// Stops the auto-finish and the VIP finish timers.
  void ResetState() override;
  void UpdateState() override;
  void SetFinishedState(bool onInit) override;
  /// The extra time is over: hides the event when nothing is left to offer, else waits for the auto-finish.
  void SetExtraTimeFinishedState(bool onInit);
  bool TryShowFinishWinPopup(base::Action onPopupClosed) override;
  bool TryShowFinishLosePopup(base::Action onPopupClosed) override;
  void FinishWinPopupClosed() override;
  void FinishLosePopupClosed() override;

 private:
  void TrackVipFinish();
};

/// The strategy of an event without a ready balance.
class DummyFinishEventStrategy final : public BaseFinishEventStrategy {
 public:
  explicit DummyFinishEventStrategy(PreparationEvent& event)
      : BaseFinishEventStrategy(FinishEventStrategyType::Dummy, event) {}
};

/// How an event's level is requested, and what a played level does to the event's progress.
class BaseLevelsStrategy {
 public:
  BaseLevelsStrategy(LevelsStrategyType type, PreparationEvent& event) : _type(type), _event(event) {}
  virtual ~BaseLevelsStrategy() = default;

  LevelsStrategyType Type() const { return _type; }

  virtual void RequestLevel(std::optional<engine::Rect> /*playButton*/) {}
  virtual void EventLevelStarted() {}
  virtual void EventLevelProgressChanged(float /*progress*/) {}
  virtual void EventLevelCompleted() {}
  virtual void AnyLevelStarted() {}
  virtual void AnyLevelCompleted() {}

  void LevelStarted();
  /// Moves the event to its next level, or wins it on its last.
  void LevelCompleted();

 protected:
  LevelsStrategyType _type;
  PreparationEvent& _event;
};

class DummyLevelsStrategy final : public BaseLevelsStrategy {
 public:
  explicit DummyLevelsStrategy(PreparationEvent& event) : BaseLevelsStrategy(LevelsStrategyType::Dummy, event) {}
};

/// The event's own chain of levels.
class EventLevelsStrategy final : public BaseLevelsStrategy {
 public:
  explicit EventLevelsStrategy(PreparationEvent& event) : BaseLevelsStrategy(LevelsStrategyType::EventLevels, event) {}

  void RequestLevel(std::optional<engine::Rect> playButton) override;
  void EventLevelStarted() override { LevelStarted(); }
  void EventLevelProgressChanged(float progress) override;
  void EventLevelCompleted() override { LevelCompleted(); }
};

/// Levels of the host's other game modes count.
class AnyLevelStrategy final : public BaseLevelsStrategy {
 public:
  explicit AnyLevelStrategy(PreparationEvent& event) : BaseLevelsStrategy(LevelsStrategyType::AnyLevel, event) {}

  void RequestLevel(std::optional<engine::Rect> playButton) override;
  void AnyLevelStarted() override { LevelStarted(); }
  void AnyLevelCompleted() override { LevelCompleted(); }
};

}  // namespace tessaly::preparation_event
