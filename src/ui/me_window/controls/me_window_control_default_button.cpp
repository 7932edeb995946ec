/*
 * Sizes a row to its title and picks its background by its place among the visible rows of its
 * group. That place changes when a neighbour is shown or hidden, so the background is chosen both
 * when the row is shown and after the whole list has been laid out.
 */
#include "ui/me_window/controls/me_window_control_default_button.h"

#include "engine/drawing/image.h"
#include "engine/drawing/sprite.h"
#include "engine/text/text_graphic.h"
#include "ui/me_window/me_window_groups_controller.h"

namespace tessaly::ui {

void MeWindowControlDefaultButton::Describe(base::Fields& fields) {
  MeWindowControlButton::Describe(fields);
  fields.Required("iconBack", _iconBack);
  fields.Required("firstElementSprite", _firstElementSprite);
  fields.Required("middleElementSprite", _middleElementSprite);
  fields.Required("oneElementSprite", _oneElementSprite);
}

void MeWindowControlDefaultButton::OnInitialize() {
  ConfigureHeight();
  ConfigureText();
  ConfigureIcon();
  ConfigureIconBackColor();
  ConfigureChevron();
}

void MeWindowControlDefaultButton::ShowLogic() {
  MeWindowControl::ShowLogic();
  SetDeselectedColors();
  ConfigureGroupBackground();
  ConfigureButtonHeightFromTextSize();
}

void MeWindowControlDefaultButton::UpdateLayout() {
  MeWindowControl::UpdateLayout();
  // Follows the base call, which may just have shown or hidden this row.
  Model->GroupsController->UpdateGroupLineVisibility(*Model);
  ConfigureButtonHeightFromTextSize();
}

void MeWindowControlDefaultButton::ConfigureIconBackColor() {
  _iconBack->SetColor(Element().SpriteBackColor);
}

void MeWindowControlDefaultButton::ConfigureGroupBackground() {
  const MeWindowGroupsController& groups = *Model->GroupsController;
  const bool isFirst = groups.IsFirstVisibleElement(*Model);
  // Tested first, because a lone row is also the first and the last one.
  if (groups.IsOneVisibleElementInGroup(*Model)) {
    _backgroundImage->SetSprite(_oneElementSprite);
    _backgroundImage->SetSliced(true);
  } else if (isFirst || groups.IsLastVisibleElement(*Model)) {
    _backgroundImage->SetSprite(_firstElementSprite);
    _backgroundImage->SetSliced(true);
    // The last row is mirrored by a vertical scale of -1. The first row's 1 is written too, so a
    // row that was last before stands upright again.
    _backgroundImage->GetNode().SetScale({1, isFirst ? 1.0f : -1.0f});
  } else {
    _backgroundImage->SetSprite(_middleElementSprite);
  }
}

void MeWindowControlDefaultButton::ConfigureButtonHeightFromTextSize() {
  // The label gets the bare text height and the row adds the padding: with the defaults, 30 makes
  // a row of 52.
  const float height = _titleLabel->PreferredHeight();
  SetHeight(_titleLabel->GetNode(), height);
  FitAround(height);
}

}  // namespace tessaly::ui
