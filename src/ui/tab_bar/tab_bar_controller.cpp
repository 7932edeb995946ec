/*
 * Builds a row of tabs from templates, marks the active one, passes clicks to the host and spreads
 * the row over the bar. SetButtons comes first, because Show and Subscribe work on the tabs it has
 * created, and a click handler is added only to tabs that exist at that moment. A click goes
 * through OnButtonClick, which moves the mark before it calls the host. Show, a language change
 * and a resize all end in UpdateLayout, which uses equal widths on phones and label widths on
 * tablets.
 */
#include "ui/tab_bar/tab_bar_controller.h"

#include <algorithm>
#include <numeric>

#include "base/guard.h"
#include "core/screen/screen_utils.h"
#include "engine/scene/log.h"
#include "engine/scene/template.h"
#include "engine/text/text_graphic.h"
#include "presentation/localization/localization_controller.h"
#include "ui/tab_bar/tab_bar_button.h"

namespace tessaly::ui {
namespace {

// A narrower bar counts as having no width yet, and its tabs are left where they are.
constexpr float kSmallestBarWidth = 0.01f;

// Gives the first match, or null when there is none. The entries themselves must not be null.
base::Ref<TabBarButton> FirstOfType(const TabBarController::Buttons& buttons, TabBarButtonType type) {
  const auto found = std::ranges::find_if(buttons, [type](const auto& button) { return button->Type == type; });
  return found == buttons.end() ? nullptr : *found;
}

}  // namespace

void TabBarController::Describe(base::Fields& fields) {
  fields.Required("contentParent", _contentParent);
  fields.Required("buttonsParent", _buttonsParent);
  fields.Required("buttonTemplatesPhone", _buttonTemplatesPhone);
  fields.Required("buttonTemplatesTablet", _buttonTemplatesTablet);
  fields.Optional("heightPhones", _heightPhones);
  fields.Optional("heightTablets", _heightTablets);
  fields.Optional("tabletOffsetsMultiplier", _tabletOffsetsMultiplier);
}

void TabBarController::SetButtons(const std::vector<TabBarButtonType>& buttons, TabBarButtonType activeButton) {
  if (buttons.size() != _buttons.size()) CreateButtons(buttons);
  for (const auto& button : _buttons) {
    button->SetState(button->Type == activeButton);
    if (button->State()) _actualButton = button;
  }
}

void TabBarController::Subscribe(std::function<void(TabBarButtonType)> onClick, std::function<void()> onPlaySound) {
  // The exchange sets the flag and tests its old value in one step. A second call without an
  // Unsubscribe between them keeps the first callbacks and adds no second handler.
  if (std::exchange(_isSubscribed, true)) return;
  _onClick = std::move(onClick);
  _onPlaySound = std::move(onPlaySound);
  for (const auto& button : _buttons) {
    // The call goes to the virtual OnButtonClick, so an override in a subclass receives the clicks
    // too.
    button->OnSubscribe(base::Guard(this, [this](TabBarButtonType type) { OnButtonClick(type); }));
  }
  if (const auto localization = presentation::LocalizationControllerBase::Instance()) {
    localization->OnLanguageChange.Subscribe(this, &TabBarController::UpdateLayout);
  }
}

void TabBarController::Unsubscribe() {
  if (!std::exchange(_isSubscribed, false)) return;
  _onClick = nullptr;
  _onPlaySound = nullptr;
  for (const auto& button : _buttons) button->OnUnsubscribe();
  if (const auto localization = presentation::LocalizationControllerBase::Instance()) {
    localization->OnLanguageChange.Unsubscribe(this, &TabBarController::UpdateLayout);
  }
}

void TabBarController::Show() {
  _contentParent->SetSize(engine::Axis::Vertical, GetPreferredHeight());
  _contentParent->SetActive(true);
  // The labels need their localized text before the layout, which measures it.
  for (const auto& button : _buttons) button->InitializeText();
  UpdateLayout();
}

void TabBarController::Hide() {
  _contentParent->SetActive(false);
}

void TabBarController::OnButtonClick(TabBarButtonType type) {
  // This has to compare with the old mark. Once the mark has moved below, the pressed tab would
  // always look active and the sound would stay silent.
  if (_onPlaySound && !(_actualButton && _actualButton->Type == type)) _onPlaySound();

  if (_actualButton) _actualButton->SetState(false);
  if (const auto pressed = FirstOfType(_buttons, type)) {
    pressed->SetState(true);
    _actualButton = pressed;
  }
  // A copy, since the host usually opens a window, which unsubscribes this bar in mid-call.
  if (const auto onClick = _onClick) onClick(type);
}

float TabBarController::GetPreferredHeight() const {
  return core::ScreenUtils::IsTablet() ? _heightTablets : _heightPhones;
}

void TabBarController::CreateButtons(const std::vector<TabBarButtonType>& types) {
  // The exchange empties the list before the nodes go, so a layout that starts meanwhile finds no
  // tabs and returns.
  for (const auto& button : std::exchange(_buttons, {})) button->GetNode().Destroy();
  _actualButton = nullptr;

  const Buttons& templates = core::ScreenUtils::IsTablet() ? _buttonTemplatesTablet : _buttonTemplatesPhone;
  for (const TabBarButtonType type : types) {
    const auto original = FirstOfType(templates, type);
    // A type without a template is logged and skipped, so the row can end up shorter than the
    // list.
    if (!original) {
      engine::Log::Error("The tab bar has no button template for " + base::EnumName(type));
      continue;
    }
    _buttons.push_back(&engine::Instantiate(*original, _buttonsParent));
    // The first child is the bar's own.
    _buttons.back()->GetNode().SetSiblingIndex(static_cast<int>(_buttons.size()));
  }
}

void TabBarController::UpdateLayout() {
  // A resize can arrive before SetButtons has made any tabs, and then there is nothing to place.
  if (!IsAlive() || _buttons.empty()) return;
  const float barWidth = _buttonsParent->Size().x;
  if (barWidth < kSmallestBarWidth) return;

  if (core::ScreenUtils::IsTablet()) return LayOutByPreferredWidths(barWidth);
  // Four tabs in a bar 400 wide get 100 each, at 0, 100, 200 and 300.
  Place(std::vector(_buttons.size(), barWidth / _buttons.size()), 0, 0);
  EqualizeFontSizes();
}

void TabBarController::LayOutByPreferredWidths(float barWidth) {
  std::vector<float> widths;
  for (const auto& button : _buttons) widths.push_back(button->GetPreferredWidth());
  const float total = std::reduce(widths.begin(), widths.end());

  if (total <= barWidth) {
    // The spare width is shared by the gaps between tabs and two margins of 1.06 gaps each. Three
    // tabs of 100 in a bar of 506 leave 206, which divided by 4.12 gives a gap of 50 and a margin
    // of 53, so the tabs start at 53, 203 and 353. A single tab comes out centred.
    const float gap = (barWidth - total) / (2 * _tabletOffsetsMultiplier + (widths.size() - 1));
    return Place(widths, _tabletOffsetsMultiplier * gap, gap);
  }
  // Too wide a row shrinks in proportion and fills the bar without gaps: 300 and 500 in a bar of
  // 400 become 150 and 250.
  for (float& width : widths) width *= barWidth / total;
  Place(widths, 0, 0);
  EqualizeFontSizes();
}

// The widths follow the order of the row, one for each tab, since the same index is used for both.
void TabBarController::Place(const std::vector<float>& widths, float margin, float gap) {
  float x = margin;
  for (std::size_t i = 0; i < widths.size(); ++i) {
    _buttons[i]->SetCommonLayoutParameters();
    _buttons[i]->SetWidth(widths[i]);
    _buttons[i]->SetXPosition(x);
    x += widths[i] + gap;
  }
}

// Runs after Place, because the size that fits depends on the tab's final width. Auto-sizing is on
// only for measuring, and goes off before the shared size is set. Labels that fit at 14, 12 and 13
// all end at 12.
void TabBarController::EqualizeFontSizes() {
  // If no tab has a label this start value is never applied, since the second loop skips the same
  // tabs.
  float smallest = engine::TextGraphic::kUnbounded;
  for (const auto& button : _buttons) {
    if (!button->Text) continue;
    button->Text->SetAutoSized(true);
    smallest = std::min(smallest, button->Text->FittedFontSize());
  }
  for (const auto& button : _buttons) {
    if (!button->Text) continue;
    button->Text->SetAutoSized(false);
    button->Text->SetFontSize(smallest);
  }
}

}  // namespace tessaly::ui
