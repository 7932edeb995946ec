#pragma once

#include <memory>
#include <optional>

#include "base/date_time.h"
#include "platform/support/zendesk_android.h"

namespace tessaly::platform {

class IConfigController;

/// Decides when to ask for the number of unread messages: at most once an interval, only for some days after the
/// player last opened a support screen, and not while unread ones are known.
class ZendeskRequestMessagesController final : public base::Object {
 public:
  ZendeskRequestMessagesController(std::shared_ptr<IZorZendeskImplementation> implementation,
                                   UnreadMessagesDelegate callback)
      : _implementation(std::move(implementation)), _callback(std::move(callback)) {}

  int MessagesCount() const { return _messagesCount; }

  void RequestUnreadMessagesCount();
  /// The answer to a poll. An unknown count repeats the one before.
  void RequestCallback(int count);
  /// Lets the next request through however recent the last one was.
  void ForgetLastRequest() { _lastRequest = {}; }

  /// Kept from run to run.
  base::DateTime LastZendeskOpened();
  void SetLastZendeskOpened(base::DateTime time);

  void SetConfigController(std::shared_ptr<IConfigController> configController);

 private:
  static constexpr int kDefaultDaysFromLastZendeskOpen = 10;
  static constexpr int kDefaultRequestIntervalSeconds = 60;

  void ApplyConfig();

  std::shared_ptr<IZorZendeskImplementation> _implementation;
  UnreadMessagesDelegate _callback;
  std::shared_ptr<IConfigController> _configController;
  std::optional<base::DateTime> _lastZendeskOpened;
  base::DateTime _lastRequest;
  int _daysFromLastZendeskOpen = kDefaultDaysFromLastZendeskOpen;
  int _requestInterval = kDefaultRequestIntervalSeconds;
  int _messagesCount = 0;
  bool _isRequested = false;
  bool _isRequestBlocked = false;
};

}  // namespace tessaly::platform
