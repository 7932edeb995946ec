/*
 * Ties the about window's content to its controller and shows the version text. The menu blocks
 * are initialized on creation, the controller is subscribed later, and `Unsubscribe` mirrors
 * `Subscribe` step by step. The window's view itself binds the content it wraps.
 */
#include "shell/windows/about/about_window_view.h"

#include "engine/text/label.h"
#include "shell/windows/about/about_blocks.h"
#include "shell/windows/about/about_window_controller.h"

namespace tessaly::shell {

void AboutContent::Describe(base::Fields& fields) {
  fields.Required("versionText", _versionText);
  fields.Required("backButton", _backButton);
  // Bound to the helper's inner `Buttons`, as the helper itself is held by value.
  fields.Required("doneButton", _doneButton.Buttons);
  fields.Required("infosMenuBlock", _infosMenuBlock);
  fields.Required("contactsMenuBlock", _contactsMenuBlock);
  fields.Required("privacyMenuBlock", _privacyMenuBlock);
}

void AboutContent::OnCreate() {
  _infosMenuBlock->Initialize();
  _contactsMenuBlock->Initialize();
  _privacyMenuBlock->Initialize();
}

void AboutContent::SetText(const std::string& text) {
  _versionText->SetText(text);
}

void AboutContent::Subscribe(AboutWindowController& controller) {
  // The info block is left out here and in `Unsubscribe`, as its rows have no click to handle.
  _contactsMenuBlock->Subscribe(controller);
  _privacyMenuBlock->Subscribe(controller);
  _backButton->Clicked.Subscribe(&controller, &AboutWindowController::OnBackButton);
  _doneButton.Subscribe(base::Guard(&controller, &AboutWindowController::OnDoneButton));
}

void AboutContent::Unsubscribe() {
  _contactsMenuBlock->Unsubscribe();
  _privacyMenuBlock->Unsubscribe();
  _backButton->Clicked.Clear();
  _doneButton.Unsubscribe();
}

void AboutWindowView::Describe(base::Fields& fields) {
  AbstractWindowView::Describe(fields);
  fields.Required("aboutContent", _aboutContent);
}

}  // namespace tessaly::shell
