/*
 * Splits the about window's view into a thin window and the content it holds. The controller
 * subscribes straight to the content through `Content()`, but unsubscribing comes by way of the
 * window's `OnUnsubscribe`. The version's text passes through the window to the content's label.
 */
#pragma once

#include "shell/windows/settings/done_buttons.h"
#include "ui/windows/abstract_window_view.h"

namespace tessaly::engine {
class Label;
}

namespace tessaly::shell {

// Not included: the controller's header includes this one, and the two would form a circle.
class AboutWindowController;
class ContactsMenuBlock;
class InfoMenuBlock;
class PrivacyMenuBlock;

/// The rows of the about window, which the phone's window and the tablet's modal share.
class AboutContent final : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;

  void SetText(const std::string& text);
  void Subscribe(AboutWindowController& controller);
  void Unsubscribe();

 private:
  void OnCreate() override;

  base::Ref<engine::Label> _versionText;
  base::Ref<engine::Button> _backButton;
  DoneButtons _doneButton;
  base::Ref<InfoMenuBlock> _infosMenuBlock;
  base::Ref<ContactsMenuBlock> _contactsMenuBlock;
  base::Ref<PrivacyMenuBlock> _privacyMenuBlock;
};

class AboutWindowView final : public ui::AbstractWindowView {
 public:
  void Describe(base::Fields& fields) override;

  AboutContent& Content() const { return *_aboutContent; }
  void SetVersionText(const std::string& text) { _aboutContent->SetText(text); }

 private:
  void OnUnsubscribe() override { _aboutContent->Unsubscribe(); }

  base::Ref<AboutContent> _aboutContent;
};

}  // namespace tessaly::shell
