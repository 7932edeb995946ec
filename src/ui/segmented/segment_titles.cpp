/*
 * Keeps two overlaid labels, one for each style, and switches or cross-fades between them. Reset
 * records each label's alpha as its full strength, and Show and Fade then work towards those
 * values, so Reset has to come before them. One tween is shared by all, and each change of
 * visibility kills it before touching the labels.
 */
#include "ui/segmented/segment_titles.h"

#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"
#include "presentation/localization/localization_controller.h"

namespace tessaly::ui {

void SegmentTitles::Describe(base::Fields& fields) {
  fields.Required("selectedText", _selectedText);
  fields.Required("deselectedText", _deselectedText);
}

void SegmentTitles::Reset(bool isSelected) {
  // Read before Show, which sets the hidden label's alpha to 0. To call Reset again later, give
  // the labels their full colours first, or that 0 is recorded as the hidden style's strength.
  _selectionAlpha = _selectedText->GetColor().a;
  _deselectionAlpha = _deselectedText->GetColor().a;
  Show(isSelected);
}

void SegmentTitles::SetColors(engine::Color selected, engine::Color deselected) {
  _selectedText->SetColor(selected);
  _deselectedText->SetColor(deselected);
}

void SegmentTitles::SetText(const SegmentTitle& text) {
  for (engine::Label* label : {_selectedText.Get(), _deselectedText.Get()}) {
    if (const auto* outside = std::get_if<presentation::OutsideText>(&text)) {
      presentation::ShowOutsideText(*label, *outside, presentation::LocalizationControllerBase::Instance().get());
    } else {
      presentation::ReleaseOutsideText(*label);
      label->SetText(std::get<std::string>(text));
    }
  }
}

void SegmentTitles::Hide() {
  _sequence.Kill();
  _selectedText->GetNode().SetActive(false);
  _deselectedText->GetNode().SetActive(false);
}

void SegmentTitles::Show(bool isSelected) {
  // A fade left running would overwrite the alphas set below.
  _sequence.Kill();
  _selectionIsOn = isSelected;
  _selectedText->GetNode().SetActive(isSelected);
  _selectedText->SetAlpha(isSelected ? _selectionAlpha : 0);
  _deselectedText->GetNode().SetActive(!isSelected);
  _deselectedText->SetAlpha(isSelected ? 0 : _deselectionAlpha);
}

void SegmentTitles::Fade(bool isSelected, float duration, engine::Ease ease) {
  _sequence.Kill();
  _selectionIsOn = isSelected;
  // The incoming label starts from the alpha it has: if a fade is reversed while that label is at
  // 0.4, it goes on from 0.4 without a jump.
  const auto coming = isSelected ? _selectedText : _deselectedText;
  const auto going = isSelected ? _deselectedText : _selectedText;
  // A themed label takes its full colour when it is first switched on.
  const float startAlpha = coming->GetColor().a;
  coming->GetNode().SetActive(true);
  coming->SetAlpha(startAlpha);
  // The outgoing label stays active until the fade completes, or it would vanish at once.
  _sequence = engine::Sequence(going)
                  .Append(engine::Tweens::Fade(coming, isSelected ? _selectionAlpha : _deselectionAlpha, duration))
                  .Join(engine::Tweens::Fade(going, 0, duration))
                  .Eased(ease)
                  .OnComplete([going] { going->GetNode().SetActive(false); });
}

}  // namespace tessaly::ui
