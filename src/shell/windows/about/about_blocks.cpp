/*
 * Binds the rows of the about window's menu blocks to their fields, lists them for the base block,
 * and ties the link rows to the controller. Each link row has its own handler there, which picks
 * the address to open. Both link blocks share one way of letting go, which walks the items rather
 * than naming the rows.
 */
#include "shell/windows/about/about_blocks.h"

#include "shell/windows/about/about_window_controller.h"

namespace tessaly::shell {

using Controller = AboutWindowController;

void InfoMenuBlock::Describe(base::Fields& fields) {
  ItemsMenuBlock::Describe(fields);
  // Optional, so a block with no rows of its own loads with an empty list.
  fields.Optional("items", _items);
}

void LinksMenuBlock::Unsubscribe() {
  // The cast holds because the two link blocks list button rows alone. A row of another type among
  // them would break it here.
  for (const auto& row : AllItems()) row.As<ui::ButtonMenuItem>()->Button().UnsubscribeAll();
}

void ContactsMenuBlock::Describe(base::Fields& fields) {
  ItemsMenuBlock::Describe(fields);
  fields.Required("moreGamesButtonItem", _moreGamesButtonItem);
  fields.Required("visitZorvaneButtonItem", _visitZorvaneButtonItem);
  fields.Required("facebookButton", _facebookButton);
}

void ContactsMenuBlock::PopulateItemsList(Items& targetList) {
  targetList = {_moreGamesButtonItem, _visitZorvaneButtonItem, _facebookButton};
}

void ContactsMenuBlock::Subscribe(Controller& controller) {
  _moreGamesButtonItem->Button().Subscribe(&controller, &Controller::OnMoreGamesButton);
  _visitZorvaneButtonItem->Button().Subscribe(&controller, &Controller::OnVisitZorvaneButton);
  _facebookButton->Button().Subscribe(&controller, &Controller::OnFacebookButton);
}

void PrivacyMenuBlock::Describe(base::Fields& fields) {
  ItemsMenuBlock::Describe(fields);
  fields.Required("termsButtonItem", _termsButtonItem);
  fields.Required("privacyPolicyButtonItem", _privacyPolicyButtonItem);
  fields.Required("licensesButtonItem", _licensesButtonItem);
}

void PrivacyMenuBlock::PopulateItemsList(Items& targetList) {
  targetList = {_termsButtonItem, _privacyPolicyButtonItem, _licensesButtonItem};
}

void PrivacyMenuBlock::Subscribe(Controller& controller) {
  _termsButtonItem->Button().Subscribe(&controller, &Controller::OnTermsButton);
  _privacyPolicyButtonItem->Button().Subscribe(&controller, &Controller::OnPrivacyPolicyButton);
  _licensesButtonItem->Button().Subscribe(&controller, &Controller::OnLicensesButton);
}

}  // namespace tessaly::shell
