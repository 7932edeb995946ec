#pragma once

#include "engine/scene/component.h"

namespace tessaly::engine {
class Button;
class Label;
}  // namespace tessaly::engine

namespace tessaly::prompts {

class RewardedManager;

using SpecialButtonStateRequest = base::Event<bool /*needLockAdsButton*/, bool /*needLockCancelButton*/>;

/// A second way to accept the offer, such as paying for the reward.
class RewardedSpecialButtonBase : public engine::Component {
 public:
  SpecialButtonStateRequest RequestFromButton;
  base::Event<> RewardedAccepted;

  /// Once, for the manager's present request.
  virtual void Show(bool isNoAd, RewardedManager& manager);
  virtual void OnSubscribe() = 0;
  virtual void OnUnsubscribe() = 0;
  virtual void SetLockState(bool isLocked) = 0;
  /// The request was aborted: give up whatever is under way.
  virtual void Cancel() {}

 protected:
  virtual void OnShow() {}

  void InvokeRequestLock(bool needLockAdsButton, bool needLockCancelButton) {
    RequestFromButton.Raise(needLockAdsButton, needLockCancelButton);
  }
  void InvokeAccepted() { RewardedAccepted.Raise(); }
  void InvokeAnalyticAction();

  base::Ref<RewardedManager> _rewardedManager;
  bool _isNoAd = false;
};

/// Shows the row's price and accepts at a press, charging nothing.
class RewardedSpecialButtonSample : public RewardedSpecialButtonBase {
 public:
  void Describe(base::Fields& fields) override;

  void OnSubscribe() override;
  void OnUnsubscribe() override;
  void SetLockState(bool isLocked) override;

 protected:
  void OnShow() override { ConfigureUi(); }
  virtual void OnClick();
  virtual void ConfigureUi();

 private:
  base::Ref<engine::Button> _button;
  base::Ref<engine::Label> _text;
};

}  // namespace tessaly::prompts
