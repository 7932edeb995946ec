/*
 * Groups the about window's rows into blocks, which differ in whether their rows can be clicked. A
 * block hands its rows to the base through `PopulateItemsList`. A link block also ties them to the
 * controller in `Subscribe`, until `Unsubscribe` drops them.
 */
#pragma once

#include "ui/menu/items_menu_block.h"

namespace tessaly::shell {

// A declaration is enough for a reference; the source file includes the whole class to name its
// handlers.
class AboutWindowController;

/// Rows that only inform.
class InfoMenuBlock final : public ui::ItemsMenuBlock {
 public:
  void Describe(base::Fields& fields) override;

 private:
  void PopulateItemsList(Items& targetList) override { targetList = _items; }

  Items _items;
};

/// Rows that each open one of the `AboutLinks`.
class LinksMenuBlock : public ui::ItemsMenuBlock {
 public:
  virtual void Subscribe(AboutWindowController& controller) = 0;
  void Unsubscribe();
};

class ContactsMenuBlock final : public LinksMenuBlock {
 public:
  void Describe(base::Fields& fields) override;
  void Subscribe(AboutWindowController& controller) override;

 private:
  void PopulateItemsList(Items& targetList) override;

  base::Ref<ui::ButtonMenuItem> _moreGamesButtonItem;
  base::Ref<ui::ButtonMenuItem> _visitZorvaneButtonItem;
  base::Ref<ui::ButtonMenuItem> _facebookButton;
};

class PrivacyMenuBlock final : public LinksMenuBlock {
 public:
  void Describe(base::Fields& fields) override;
  void Subscribe(AboutWindowController& controller) override;

 private:
  void PopulateItemsList(Items& targetList) override;

  base::Ref<ui::ButtonMenuItem> _termsButtonItem;
  base::Ref<ui::ButtonMenuItem> _privacyPolicyButtonItem;
  base::Ref<ui::ButtonMenuItem> _licensesButtonItem;
};

}  // namespace tessaly::shell
