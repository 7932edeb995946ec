#pragma once

#include <functional>
#include <memory>

#include "base/guard.h"
#include "base/object.h"
#include "base/ref.h"

namespace tessaly::liveops {

class LiveOpsController;

/// The start screen's door to the event-finished popup: whether it is due, and showing it. The host's popup queue
/// polls it and sets `RequestToShowPopup` while it listens.
class IStartScreenPopupProvider {
 public:
  /// The provider asks the host to show its popup now.
  std::function<void(IStartScreenPopupProvider&)> RequestToShowPopup;

  virtual ~IStartScreenPopupProvider() = default;
  virtual bool IsNeedToShowPopup() = 0;
  /// False when it did not open; otherwise `closeCallback` runs once the popup has closed.
  virtual bool ShowPopup(base::Action closeCallback) = 0;
};

/// Decides whether the current event's finish popup is due (an ended event within two days of its end, with its full
/// UI), opens it, and tells the banner when it opens and closes. An ended event that can no longer get its popup is
/// finished silently. Owned by the banner through a `shared_ptr`.
class LiveOpsStartScreenPopupProvider final : public base::Object, public IStartScreenPopupProvider {
 public:
  LiveOpsStartScreenPopupProvider(base::Ref<LiveOpsController> controller, base::Action onOpenPopup,
                                  std::function<void(base::Action)> onClosedPopup);

  bool IsFinishPopupShown() const { return _isFinishPopupShown; }
  void ClearShownFlag() { _isFinishPopupShown = false; }
  void InvokeRequest();

  bool IsNeedToShowPopup() override;
  bool ShowPopup(base::Action closeCallback) override;
  /// The popup's close callback.
  void OnPopupClose();

 private:
  base::Ref<LiveOpsController> _liveOpsController;
  base::Action _onOpenPopup;
  std::function<void(base::Action)> _onOpenClosed;
  bool _isFinishPopupShown = false;
  base::Action _clientCallback;
};

}  // namespace tessaly::liveops
