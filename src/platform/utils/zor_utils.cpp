/*
 * Creates the platform's implementation and relays its events, so that subscribers to `ZorUtils`
 * need not know the object behind it. All subscriptions are made before the implementation starts.
 */
#include "platform/utils/zor_utils.h"

#include "platform/bridge/require_started.h"
#include "platform/utils/utils_android.h"

namespace tessaly::platform {

std::shared_ptr<IZorUtils> ZorUtils::CreateImplementation() {
  return std::make_shared<ZorUtilsAndroid>();
}

IZorUtils& ZorUtils::Platform() const {
  return RequireStarted(_implementation, *this);
}

void ZorUtils::Initialize() {
  if (IsInitialized()) return;
  _implementation = CreateImplementation();
  const auto relay = [this](auto& from, auto& to) {
    // `to` refers to this object's own event, so the reference stays good after `relay` returns.
    from.Subscribe(this, [&to](const auto& value) { to.Raise(value); });
  };
  relay(_implementation->RateDialogStateChanged, RateDialogStateChanged);
  relay(_implementation->RequestForNotificationsResult, RequestForNotificationsResult);
  relay(_implementation->AdidUpdated, AdidUpdated);
  relay(_implementation->RemoteNotificationsTokenUpdated, RemoteNotificationsTokenUpdated);
  _implementation->Initialized.Subscribe(this, &ZorUtils::OnImplementationInitialized);
  // The Android implementation raises `Initialized` inside this call, so subscribing afterwards
  // would miss it.
  _implementation->Initialize();
}

void ZorUtils::OnImplementationInitialized(core::IZInitialize& implementation) {
  // Start-up is announced once, so the subscription is dropped before passing it on.
  implementation.Initialized.UnsubscribeAll(this);
  Initialized.Raise(*this);
}

void ZorUtils::SetStatusBar(StatusBarStyle style) {
  // `Default` returns before `Platform()`, so it neither throws before the start nor replaces the
  // style remembered earlier.
  if (style != StatusBarStyle::Default) Platform().SetStatusBar(style);
}

}  // namespace tessaly::platform
