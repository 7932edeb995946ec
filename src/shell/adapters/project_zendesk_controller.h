#pragma once

#include <memory>

#include "core/di/z_initialize_base.h"

namespace tessaly::game {
class UserProfileManager;
}

namespace tessaly::platform {
class IZorZendesk;
}

namespace tessaly::presentation {
class ILocalizationController;
}

namespace tessaly::shell {

/// Tells the support desk who is writing and in which language, and remembers that the player has a ticket.
class ProjectZendeskController final : public core::ZInitializeBase {
 public:
  ProjectZendeskController();

  void ShowHelpCenter();

 private:
  void OnInitialize() override;
  void OnMessageCountUpdated(int count);
  void SendLanguage();

  std::shared_ptr<game::UserProfileManager> _userProfileManager;
  std::shared_ptr<platform::IZorZendesk> _zendesk;
  std::shared_ptr<presentation::ILocalizationController> _localizationController;
};

}  // namespace tessaly::shell
