#pragma once

#include "base/guard.h"
#include "engine/scene/component.h"

namespace tessaly::engine {
class Button;
class Graphic;
class Label;
}  // namespace tessaly::engine

namespace tessaly::prompts {

class RewardedManager;

/// The button of the offer popup that starts the advertisement. A row may name a template with its own kind.
class RewardedAdButtonBase : public engine::Component {
 public:
  /// Once, for the manager's present request.
  virtual void Show(bool isNoAd, bool isForceAd, RewardedManager& manager);
  /// `onClick` asks for the advertisement; `onTryUsed` says that a wait for one has ended in vain.
  virtual void Subscribe(base::Action onClick, base::Action onTryUsed) = 0;
  virtual void Unsubscribe() = 0;
  /// Stops waiting. So do the three that follow.
  virtual void Abort() = 0;
  /// A press without its sound and its analytics event.
  virtual void AutomaticClick() = 0;
  /// Looks ready but takes no press, for the time the advertisement runs.
  virtual void LockAndSetStub() = 0;
  virtual void Lock() = 0;
  virtual void UnlockAndSetActual() = 0;

 protected:
  virtual void ConfigureButton() = 0;

  base::Ref<RewardedManager> _rewardedManager;
  bool IsNoAd = false;
  bool IsForceAd = false;
  bool IsFree = false;
};

enum class RewardedButtonAdState { good, good_stub, no_wifi, loading, loading_no_ad };

/// Without an advertisement it counts down while one may load, and offline it waits for the connection.
class RewardedAdButton : public RewardedAdButtonBase {
 public:
  void Describe(base::Fields& fields) override;

  RewardedButtonAdState State() const { return _state; }

  void Subscribe(base::Action onClick, base::Action onTryUsed) override;
  void Unsubscribe() override;
  void Abort() override { _waiting.Stop(); }
  void AutomaticClick() override;
  void LockAndSetStub() override;
  void Lock() override;
  void UnlockAndSetActual() override;

 protected:
  void ConfigureButton() override;
  virtual void ChooseButtonText();
  virtual void UpdateSpinnerText();
  virtual void SetButtonState(RewardedButtonAdState state);

  /// What is left of the countdown.
  int Seconds = 0;

 private:
  void OnPress();
  void StartLoading();
  void StartConnectionCheck();
  engine::Routine CountDown();
  engine::Routine WaitForConnection();

  base::Ref<engine::Button> _button;
  base::Ref<engine::Label> _buttonText;
  base::Ref<engine::Graphic> _buttonBg;
  base::Ref<engine::Graphic> _wifiIcon;
  base::Ref<engine::Graphic> _adsObject;
  base::Ref<engine::Node> _spinnerObject;
  base::Ref<engine::Graphic> _spinnerImage;
  base::Ref<engine::Label> _spinnerTimerText;
  base::Ref<engine::Graphic> _buttonShadow;

  RewardedButtonAdState _state = RewardedButtonAdState::good;
  /// The countdown or the connection check.
  engine::RoutineHandle _waiting;
  bool _wasWaitCutShort = false;
  base::Action _onClick;
  base::Action _onTryUsed;
};

}  // namespace tessaly::prompts
