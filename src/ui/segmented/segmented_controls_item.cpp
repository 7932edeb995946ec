/*
 * Turns a setup into a visible segment, then passes later changes on to its title and its counter.
 */
#include "ui/segmented/segmented_controls_item.h"

#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "presentation/localization/localization_controller.h"

namespace tessaly::ui {

void SegmentedControlsItem::Describe(base::Fields& fields) {
  _titles.Describe(fields);
  fields.Required("button", _button);
  fields.Required("counterText", _counterText);
  fields.Required("counterObject", _counterObject);
}

void SegmentedControlsItem::Init(SegmentedControlsItemSetup setup) {
  _settings = std::move(setup);
  SetText(_settings.Text);
  SetCounter(_settings.CounterValue, false);
  _titles.Reset(false);
  // The lambda holds its own copy of the callback, so a click does not read `_settings`.
  _button->Clicked.Subscribe(this, [onClick = _settings.OnClick] { base::Invoke(onClick); });
}

void SegmentedControlsItem::SetCounter(int count, bool /*animated*/) {
  const std::string number = std::to_string(count);
  const auto texts = presentation::LocalizationControllerBase::Instance();
  // Without a localization controller the plain digits are shown, "12" for a count of 12.
  _counterText->SetText(texts ? texts->ForDisplay(number) : number);
  _counterObject->SetActive(count != 0);
}

void SegmentedControlsItem::SetSelection(bool isSelected, bool animated) {
  if (isSelected == _titles.IsSelected()) return;
  if (!animated) return _titles.Show(isSelected);
  // A fade still under way is brought to its end first, so that the new one does not run against
  // it.
  _titles.CompleteFade();
  _titles.Fade(isSelected, _settings.SelectionDuration, _settings.SelectionEase);
}

}  // namespace tessaly::ui
