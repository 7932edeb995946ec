#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "core/di/z_initialize_base.h"
#include "platform/bridge/wrapper_context.h"
#include "platform/support/support_desk.h"

namespace tessaly::platform {

class IZorAbController;
class IZorUtils;
class IZorZendeskImplementation;
class ZendeskRequestMessagesController;

/// The support desk. Each ticket carries fields that tell the staff about the player and the device.
class ZorZendesk final : public core::ZInitializeBase, public IZorZendesk {
 public:
  using Interface = IZorZendesk;

  static constexpr std::string_view Tag = "[zendesk]";

  /// The ids of the ticket fields in the support account.
  static constexpr std::string_view ZuidKey = "360012974318";
  static constexpr std::string_view InstallDate = "8490058267802";
  static constexpr std::string_view FreeStorageBytes = "8490045950362";
  static constexpr std::string_view GameplayLanguage = "8490070238106";

  explicit ZorZendesk(WrapperKey);

  int MessagesCount() const override;
  void RequestUnreadMessagesCount() override;
  void ShowUserTickets(int themeId) override;
  void ShowHelpCenter(int themeId) override;
  void StartNewRequest(int themeId) override;
  void SendTicketWithoutUI(int themeId, std::string_view description = {}) override;
  void SetCustomParameter(std::string_view key, std::string_view value) override;

 private:
  void OnInitialize() override;
  void RequireInitialized() const;
  void OnAbController(const std::shared_ptr<IZorAbController>& controller);
  void SetAbGroups(const std::vector<std::string>& groups);
  void OnZendeskClosed();
  /// Notes that a screen is being opened, and gives its payload.
  std::string BeginVisit();
  std::string BuildPayload();

  base::OrderedMap<std::string, std::string> _customKeys;
  std::shared_ptr<IZorZendeskImplementation> _implementation;
  std::shared_ptr<ZendeskRequestMessagesController> _zendeskRequestMessagesController;
  std::shared_ptr<IZorUtils> _zorUtils;
};

}  // namespace tessaly::platform
