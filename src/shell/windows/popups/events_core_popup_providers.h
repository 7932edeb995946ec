#pragma once

#include <memory>

#include "base/event.h"
#include "base/guard.h"
#include "shell/windows/popups/pop_up_provider.h"

namespace tessaly::shell {

/// The popups of the events framework's event types. Each `Try` answers whether one of them opened.
class IEventsPopupApi {
 public:
  /// An event type wants its popup shown now.
  base::Event<> ShowPopupRequest;

  virtual ~IEventsPopupApi() = default;
  virtual bool TryShowPopup(base::Action onPopupClosed) = 0;
  virtual bool TryShowPopupOnWinScreen(base::Action onPopupClosed) = 0;
};

class EventsCorePopupProviderBase : public base::Object, public IPopUpProvider {
 public:
  /// `onClosePopup` may be empty.
  EventsCorePopupProviderBase(std::shared_ptr<IEventsPopupApi> apiUi, base::Action onClosePopup)
      : _apiUi(std::move(apiUi)), OnClosePopup(std::move(onClosePopup)) {}

  void Subscribe() override {
    Unsubscribe();
    _apiUi->ShowPopupRequest.Subscribe(this, [this] { TryShowPopUp(); });
  }
  void Unsubscribe() override { _apiUi->ShowPopupRequest.UnsubscribeAll(this); }

 protected:
  std::shared_ptr<IEventsPopupApi> _apiUi;
  base::Action OnClosePopup;
};

class EventsCorePopupProviderMainScreen final : public EventsCorePopupProviderBase {
 public:
  using EventsCorePopupProviderBase::EventsCorePopupProviderBase;
  bool TryShowPopUp() override { return _apiUi->TryShowPopup(OnClosePopup); }
};

class EventsCorePopupProviderWinScreen final : public EventsCorePopupProviderBase {
 public:
  using EventsCorePopupProviderBase::EventsCorePopupProviderBase;
  bool TryShowPopUp() override { return _apiUi->TryShowPopupOnWinScreen(OnClosePopup); }
};

}  // namespace tessaly::shell
