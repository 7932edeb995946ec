/*
 * Tints the hint button's icon and badge to match its state, and keeps the badge text in step with
 * the profile's hint count.
 */
#include "game_screen/controls/hint_button.h"

#include "core/di/project_context.h"
#include "engine/drawing/image.h"
#include "engine/text/label.h"
#include "game/saving/game_profile_manager.h"

namespace tessaly::game_screen {

void HintButton::Describe(base::Fields& fields) {
  EnableDisableButton::Describe(fields);
  fields.Required("icon", _icon);
  fields.Required("badge", _badge);
  fields.Required("badgeText", _badgeText);
}

void HintButton::SetEnabled(bool isEnabled) {
  EnableDisableButton::SetEnabled(isEnabled);
  const engine::Color color = isEnabled ? ActiveColorBlue : DisabledColorBlue;
  _icon->SetColor(color);
  _badge->SetColor(color);
  // The text keeps the active colour in both states; only the icon and the badge turn grey.
  _badgeText->SetColor(ActiveTextColor);
}

void HintButton::Start() {
  const auto profile = core::ProjectContext::GetInstance<game::GameProfileManager>();
  // Shown directly, so that the badge is right before any change is announced.
  OnHintsCountChanged(profile->HintsCount());
  profile->HintsCountChanged.Subscribe(this, &HintButton::OnHintsCountChanged);
}

void HintButton::OnHintsCountChanged(int count) {
  // With none left, a hint can be had for watching an advertisement.
  _badgeText->SetText(count < 1 ? "Ad" : std::to_string(count));
}

}  // namespace tessaly::game_screen
