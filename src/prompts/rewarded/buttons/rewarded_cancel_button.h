#pragma once

#include "base/guard.h"
#include "engine/scene/component.h"

namespace tessaly::engine {
class Button;
class Label;
}  // namespace tessaly::engine

namespace tessaly::prompts {

class RewardedManager;

/// Declines the offer: a text button, or the cross of the bottom popup.
class RewardedCancelButton : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;

  /// Once, for the manager's present request.
  void Show(bool isNoAd, RewardedManager& manager, bool isCross);
  /// The cross calls both.
  virtual void Subscribe(base::Action onClick, base::Action onClickCross);
  virtual void Unsubscribe();
  virtual void SetInteractable(bool isInteractable);

 protected:
  virtual void OnShow() {}
  virtual void ConfigureText();
  virtual void OnClick();

  base::Ref<RewardedManager> _rewardedManager;
  bool IsNoAd = false;

 private:
  base::Ref<engine::Button> _button;
  base::Ref<engine::Label> _text;
  bool _isCross = false;
  base::Action _onClick;
  base::Action _onClickCross;
};

}  // namespace tessaly::prompts
