/*
 * Maps each link row of the about window to one address and sends it through `OpenLink`, which
 * clicks and then opens it. The rows reach the public handlers once `OnSubscribe` has tied them.
 * Links are read from the asset at the moment of the click, not copied beforehand.
 */
#pragma once

#include <memory>

#include "shell/windows/about/about_links.h"
#include "shell/windows/about/about_window_view.h"
#include "ui/windows/abstract_window_controller.h"

namespace tessaly::shell {

class SoundManager;

/// The version, and the links to the game's pages. It lies over the settings.
class AboutWindowController final : public ui::AbstractWindowController<AboutWindowView> {
 public:
  AboutWindowController();

  std::string ScreenId() const override;

  void OnMoreGamesButton() { OpenLink(_links->MoreGames); }
  void OnVisitZorvaneButton() { OpenLink(_links->Website); }
  void OnFacebookButton() { OpenLink(_links->SocialPage); }
  void OnTermsButton() { OpenLink(_links->Terms); }
  void OnPrivacyPolicyButton() { OpenLink(_links->PrivacyPolicy); }
  void OnLicensesButton() { OpenLink(_links->Licenses); }
  // Serves both the button on the screen and the back key.
  void OnBackButton();
  /// Closes the settings too.
  void OnDoneButton();

 private:
  void OnShow(bool playAnimation, base::Action onComplete) override;
  void OnSubscribe() override;
  void OnUnsubscribe() override;
  void OpenLink(const std::string& link);

  std::shared_ptr<SoundManager> _soundManager;
  base::Ref<AboutLinks> _links;
};

}  // namespace tessaly::shell
