#pragma once

#include <deque>
#include <functional>

#include "base/object.h"
#include "shell/windows/popups/pop_up_provider.h"

namespace tessaly::shell {

/// Holds the daily challenge's popups back until the menu is free for them.
class DcPopUpProvider final : public base::Object, public IPopUpProvider {
 public:
  /// Answers whether it showed a popup.
  using Request = std::function<bool()>;

  /// Runs it at once while subscribed. Otherwise it waits, and each `TryShowPopUp` runs the oldest.
  void AddRequestToShowPopUp(Request showPopUpAction);

  bool TryShowPopUp() override;
  void Subscribe() override { _isSubscribed = true; }
  void Unsubscribe() override { _isSubscribed = false; }

 private:
  std::deque<Request> _queue;
  bool _isSubscribed = false;
};

}  // namespace tessaly::shell
