#pragma once

#include "base/guard.h"
#include "engine/scene/component.h"

namespace tessaly::engine {
class Button;
class Image;
class Label;
}  // namespace tessaly::engine

namespace tessaly::liveops {

class LiveOpsMultiTextButtonTwoStates;

/// The tappable part of a banner view. With `isNoVisual` it only relays taps.
class LiveOpsBannerButtonBase : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;

  void Subscribe(base::Action callback);
  void Unsubscribe();
  virtual void OnHideBanner() {}

 protected:
  virtual void OnSubscribe() {}
  virtual void OnUnsubscribe() {}
  virtual void OnLanguageChanged() {}

  bool _isNoVisual = false;
  base::Ref<engine::Button> ActiveButton;
  base::Ref<engine::Image> ActiveButtonBackground;
  base::Ref<engine::Label> ActiveButtonText;
  base::Ref<engine::Node> ActiveButtonObject;

 private:
  void OnClick();

  base::Action _clickCallback;
  bool _isSubscribed = false;
};

/// The play button of the default banner view: play while the event runs, an inert "done" without background once it
/// is won, an inert play button once it is lost.
///
///     - LiveOpsBannerButtonDefault: {activeButton: ., activeButtonBackground: ., activeButtonText: label,
///                                    activeButtonObject: ., activeButtonTextLocalized: label}
class LiveOpsBannerButtonDefault final : public LiveOpsBannerButtonBase {
 public:
  void Describe(base::Fields& fields) override;

  void SetStateActive();
  void SetStateStubWin();
  void SetStateStubLose();
  void OnHideBanner() override;

 protected:
  void OnLanguageChanged() override;

 private:
  void Apply(bool interactable, bool background, int textState, const std::string& colorKey);

  base::Ref<LiveOpsMultiTextButtonTwoStates> ActiveButtonTextLocalized;
  std::string ColorKeyPlay = "lo_in_banner_btn_text_play";
  std::string ColorKeyDone = "lo_in_banner_btn_text_done";
};

}  // namespace tessaly::liveops
