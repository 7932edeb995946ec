#pragma once

#include <string_view>

#include "core/di/lifecycle.h"

namespace tessaly::platform {

/// The screens in which the player reaches support, and the count of unread answers. Before the service is initialised,
/// all but `SetCustomParameter` and `MessagesCount` throw `ZNotInitializedException`.
class IZorZendesk : public virtual core::IZInitialize {
 public:
  /// Raised after every answer to a poll.
  base::Event<int> UpdateMessagesCount;
  /// The player is back from a support screen.
  base::Event<> ZendeskClosed;

  virtual int MessagesCount() const = 0;
  /// Polls, unless it is too soon after the last poll or too long after the player last opened a support screen.
  virtual void RequestUnreadMessagesCount() = 0;

  virtual void ShowUserTickets(int themeId) = 0;
  virtual void ShowHelpCenter(int themeId) = 0;
  virtual void StartNewRequest(int themeId) = 0;
  virtual void SendTicketWithoutUI(int themeId, std::string_view description = {}) = 0;

  /// Sets a field that goes along with every ticket.
  virtual void SetCustomParameter(std::string_view key, std::string_view value) = 0;
};

}  // namespace tessaly::platform
