/*
 * Declares the offer window, which keeps three kinds of state: the settings given to Open, the
 * templates and parents for its parts, and the flags and buttons of the present request.
 * TakeRequest resets the flags whenever a request is taken over, and the handlers below it move
 * them on. The window does not hide itself but asks for it through the actions in its settings.
 */
#pragma once

#include <vector>

#include "platform/ads/ads_types.h"
#include "prompts/rewarded/i_rewarded_ui_adapter.h"
#include "ui/windows/abstract_window_view_controller.h"

namespace tessaly::engine {
class Button;
class Canvas;
class Label;
}  // namespace tessaly::engine

namespace tessaly::prompts {

class RewardedAdButtonBase;
class RewardedCancelButton;
class RewardedManager;
class RewardedMask;
class RewardedPopupAnimation;
class RewardedPopupContentBase;
class RewardedPopupContentComposite;
class RewardedPopupContentPart;
class RewardedSpecialButtonBase;
class RewardedUiConfigurator;

/// Offers the reward of the manager's present request for an advertisement, or says that there is none and offers
/// another try. Its closing ends the request. How it is put together is in `rewarded_popup_parts.cpp`.
class RewardedPopupVc final : public ui::AbstractWindowViewController, public ui::IOpen<RewardedPopupVcSettings> {
 public:
  void Describe(base::Fields& fields) override;

  std::string ScreenId() const override { return "rewarded_popup"; }
  // Only stores the settings. The request itself is read from the manager later, in TakeRequest.
  void Open(RewardedPopupVcSettings settings) override { _settings = std::move(settings); }

 private:
  void OnInit() override;
  void OnOrientationChanged(ui::ZorScreenOrientation orientation) override;
  void OnSubscribe() override;
  void OnUnsubscribe() override;
  void ShowLogic(base::Action onComplete) override;
  void HideLogic(base::Action onComplete) override;

  // Called when the window is shown, and again from OnSubscribe when a new request replaces an
  // aborted one.
  void TakeRequest();
  void Build();
  void RemoveParts();
  RewardedPopupContentBase& CreateContent();
  void CreateButtons();
  void ConfigureBackground();
  void ConfigureMask();
  engine::Routine RefreshMask();

  void OnAccept();
  void OnTryUsed();
  void OnCancel();
  void OnBackKey();
  void OnSpecialAccepted();
  void OnSpecialRequest(bool needLockAdsButton, bool needLockCancelButton);
  void OnAdState(platform::AdState state);
  void OnAborted();
  /// While it is set, nothing that the player does closes the popup.
  void SetAdRunning(bool isRunning);
  // Asks the opener to close the window. The request is reported as done only once HideLogic runs.
  void Close() { base::Invoke(_settings.CloseAction); }

  base::Ref<engine::Label> _title;
  base::Ref<engine::Node> _contentItemParent;
  base::Ref<RewardedPopupContentBase> _contentTemplateNoAd;
  base::Ref<RewardedPopupContentComposite> _contentTemplateComposite;
  base::Ref<RewardedPopupContentPart> _contentPartSprite;
  base::Ref<RewardedPopupContentPart> _contentPartText;
  base::Ref<RewardedAdButtonBase> _adButtonTemplate;
  base::Ref<RewardedCancelButton> _cancelButtonTemplate;
  base::Ref<engine::Node> _adButtonParent;
  base::Ref<engine::Node> _cancelButtonParent;
  base::Ref<RewardedCancelButton> _cancelButtonBottom;
  base::Ref<engine::Button> _backgroundCloseButton;
  base::Ref<engine::Node> _specialButtonParent;
  std::vector<base::Ref<engine::Node>> _specialButtonObjects;
  base::Ref<RewardedUiConfigurator> _uiConfigurator;
  base::Ref<engine::Canvas> _canvas;
  base::Ref<RewardedPopupAnimation> _animation;
  base::Ref<RewardedMask> _mask;

  base::Ref<RewardedManager> _rewardedManager;
  RewardedPopupVcSettings _settings;
  base::Ref<RewardedAdButtonBase> _adButton;
  base::Ref<RewardedCancelButton> _cancelButton;
  // Empty when the request has no special button, so check it before each use.
  base::Ref<RewardedSpecialButtonBase> _specialButton;
  engine::RoutineHandle _maskRefresh;
  // Compared with the row's FreeAfter. It starts at 1 instead of 0 when the popup opened because
  // no advertisement was found.
  int _triesUsed = 0;
  bool _isNoAd = false;
  bool _forceAttempt = false;
  bool _isAdRunning = false;
  // Set by the completed state, and makes the closed state that follows close the popup.
  bool _isCompleted = false;
  // Set by an abort, even while hidden, and cleared by TakeRequest. It silences the closing
  // reports and late advertisement states.
  bool _isAborted = false;
};

}  // namespace tessaly::prompts
