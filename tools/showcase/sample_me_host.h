#pragma once

#include "ui/me_window/me_window_settings.h"

namespace tessaly::showcase {

/// A host for the Me window: a big button, a block of three buttons, and a lone one without content.
class SampleMeHost final : public base::Object, public ui::IMeWindowAppStateSender {
 public:
  ui::MeWindowElementsSettings Elements;
  int Clicks = 0;
  int Ratings = 0;

  /// `leave` closes the window.
  explicit SampleMeHost(base::Action leave);

  /// Whether the middle button of the block is there.
  bool ShowsChallenges() const { return _showsChallenges; }
  void SetShowsChallenges(bool shows);
  void ShowOfflineToast();

  ui::MeWindowElementsSettings GetElementsSettings(ui::MeWindowController& controller) override;
  void OnTabBarClick(ui::TabBarButtonType type) override;
  void OnClickSound() override { ++Clicks; }
  void OnBack() override { _leave(); }

 private:
  ui::MeWindowElement Add(std::string_view control, int groupId);
  ui::MeWindowElement AddButton(std::string_view control, int groupId, const std::string& name, const std::string& icon,
                                std::string_view color);
  void GiveContent(ui::MeWindowElementSettingsBase& element, const std::string& name);

  base::Action _leave;
  base::Ref<ui::MeWindowController> _window;
  bool _showsChallenges = true;
};

}  // namespace tessaly::showcase
