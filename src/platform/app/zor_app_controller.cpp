/*
 * Stands between the game and the platform's controller: it creates the implementation, listens to
 * its events and becomes initialised when the implementation does. It also gathers the
 * confirmations of a user data removal, so that the platform hears of the end once, after the last
 * handler.
 */
#include "platform/app/zor_app_controller.h"

#include "engine/scene/application.h"
#include "platform/app/app_controller_android.h"
#include "platform/bridge/require_started.h"

namespace tessaly::platform {

std::shared_ptr<AppControllerImplementation> ZorAppController::GetImplementation() {
  return std::make_shared<ZorAppControllerAndroid>();
}

AppControllerImplementation& ZorAppController::Platform() const {
  return RequireStarted(_implementation, *this);
}

void ZorAppController::OnInitialize() {
  _implementation = GetImplementation();
  _implementation->SessionStateChanged.Subscribe(this, &ZorAppController::OnSessionStateChanged);
  _implementation->ConsentAccepted.Subscribe(this, &ZorAppController::OnConsentAccepted);
  _implementation->ConsentShown.Subscribe(this, &ZorAppController::OnConsentShown);
  _implementation->AppStateChanged.Subscribe(this, &ZorAppController::OnAppStateChanged);
  _implementation->RemoveUserData.Subscribe(this, &ZorAppController::OnRemoveUserData);
  _implementation->ContactSupport.Subscribe(this, &ZorAppController::OnContactSupport);
  _implementation->ZuidUpdated.Subscribe(this, &ZorAppController::OnZuidUpdated);

  engine::Application& application = engine::Application::Current();
  application.FocusChanged.Subscribe(this, &ZorAppController::OnFocusChanged);
  application.Quitting.Subscribe(this, &ZorAppController::OnQuitting);

  // All subscriptions precede `Initialize`, because the implementation may raise events while it
  // runs, as the Android one does with `ConsentShown`.
  _implementation->Initialized.Subscribe(this, [this](core::IZInitialize&) { SetInitialized(); });
  _implementation->Initialize();
}

void ZorAppController::OnQuitting() {
  engine::Application& application = engine::Application::Current();
  application.FocusChanged.UnsubscribeAll(this);
  application.Quitting.UnsubscribeAll(this);
}

void ZorAppController::OnRemoveUserData(base::Action callback) {
  const std::size_t listeners = RemoveUserData.HandlerCount();
  // With no handlers nobody would ever confirm, so the removal is finished at once.
  if (listeners == 0) {
    base::Invoke(std::move(callback));
    return;
  }
  {
    // Count and callback are set before the event is raised, since a handler may confirm inside
    // it. The lock ends first, as `ConfirmRemoval` takes the same mutex.
    const std::scoped_lock lock(_removalMutex);
    _userDataRemoved = std::move(callback);
    _removeUserDataListeners = listeners;
  }
  RemoveUserData.Raise(base::Guard(this, &ZorAppController::ConfirmRemoval));
}

void ZorAppController::ConfirmRemoval() {
  std::unique_lock lock(_removalMutex);
  // With three handlers the count goes 2, 1, 0 and only the third call continues; a surplus call
  // finds 0 and is ignored.
  if (_removeUserDataListeners == 0 || --_removeUserDataListeners > 0) return;
  const base::Action finished = std::exchange(_userDataRemoved, nullptr);
  // Unlocked first, so that the callback does not run under the mutex and may itself lead to a new
  // removal.
  lock.unlock();
  base::Invoke(finished);
}

}  // namespace tessaly::platform
