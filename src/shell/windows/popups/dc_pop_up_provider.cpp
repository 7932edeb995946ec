/*
 * Runs popup requests at once while subscribed, and otherwise queues them for `TryShowPopUp`.
 */
#include "shell/windows/popups/dc_pop_up_provider.h"

namespace tessaly::shell {

void DcPopUpProvider::AddRequestToShowPopUp(Request showPopUpAction) {
  if (!_isSubscribed) {
    _queue.push_back(std::move(showPopUpAction));
  } else if (showPopUpAction) {
    showPopUpAction();
  }
}

bool DcPopUpProvider::TryShowPopUp() {
  if (_queue.empty()) return false;
  // Taken off the queue before it runs, so a request that declines is not tried again.
  const Request request = std::move(_queue.front());
  _queue.pop_front();
  return request && request();
}

}  // namespace tessaly::shell
