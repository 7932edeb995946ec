#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/guard.h"

namespace tessaly::platform {

/// Takes the number of unread messages, or `kUnknownMessagesCount`.
using UnreadMessagesDelegate = std::function<void(int count)>;
inline constexpr int kUnknownMessagesCount = -1;

/// The platform's side of the support desk. `json` holds the ticket's fields.
class IZorZendeskImplementation {
 public:
  virtual ~IZorZendeskImplementation() = default;

  virtual void Initialize(UnreadMessagesDelegate onMessagesCountChanged, base::Action onZendeskClosed) = 0;
  virtual void ShowUserTickets(std::string_view json, int themeId) = 0;
  virtual void ShowHelpCenter(std::string_view json, int themeId) = 0;
  virtual void RequestUnreadMessagesCount() = 0;
  virtual void StartNewRequest(std::string_view json, int themeId) = 0;
  virtual void SendTicketWithoutUI(std::string_view json, int themeId, std::string_view description) = 0;
};

/// The plug-in has no themes, and does not say when its screen closes: the application regaining focus is the only
/// sign.
class ZorZendeskAndroid final : public base::Object, public IZorZendeskImplementation {
 public:
  void Initialize(UnreadMessagesDelegate onMessagesCountChanged, base::Action onZendeskClosed) override;
  void ShowUserTickets(std::string_view json, int) override { OpenScreen("ShowUserTickets", json); }
  void ShowHelpCenter(std::string_view json, int) override { OpenScreen("ShowHelpCenter", json); }
  void RequestUnreadMessagesCount() override;
  void StartNewRequest(std::string_view json, int) override { OpenScreen("StartNewRequest", json); }
  void SendTicketWithoutUI(std::string_view json, int themeId, std::string_view description) override;

 private:
  void OpenScreen(std::string_view method, std::string_view json);
  void OnFocusChanged(bool hasFocus);
  void OnMessage(const std::string& message, const std::string& data);

  UnreadMessagesDelegate _onCountChanged;
  base::Action _onZendeskClosed;
  bool _isZendeskOpened = false;
};

}  // namespace tessaly::platform
