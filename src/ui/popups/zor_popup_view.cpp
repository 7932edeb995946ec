#include "ui/popups/zor_popup_view.h"

#include "core/extensions/delays.h"
#include "engine/canvas/canvas.h"
#include "engine/layout/fitters.h"
#include "engine/layout/layout_group.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "presentation/arabic/text_label_ext.h"
#include "presentation/localization/localization_controller.h"

namespace tessaly::ui {

void ZorPopupView::Describe(base::Fields& fields) {
  AbstractWindowView::Describe(fields);
  fields.Optional("rootCanvas", _rootCanvas);
  fields.Required("button1", _button1);
  fields.Required("button2", _button2);
  fields.Required("title", _title);
  fields.Required("text", _text);
  fields.Required("button1Text", _button1Text);
  fields.Required("button2Text", _button2Text);
  fields.Required("button2Container", _button2Container);
  fields.Required("parentRect", _parentRect);
  fields.Required("contentRect", _contentRect);
}

void ZorPopupView::Present(const ZorPopupData& data) {
  if (_rootCanvas) {
    _rootCanvas->SetOverrideSorting(data.OverrideSorting);
    _rootCanvas->SetSortingOrder(data.SortingOrder);
  }
  const auto texts = presentation::LocalizationControllerBase::Instance();
  const auto translate = [&](const std::string& key) { return texts->ForDisplay(texts->GetValueByKey(key)); };
  _title->SetText(translate(data.TitleKey));
  _text->SetText(translate(data.TextKey));
  _button1Text->SetText(data.Button1Data ? translate(data.Button1Data->ButtonTextKey) : "");
  _button2Text->SetText(data.Button2Data ? translate(data.Button2Data->ButtonTextKey) : "");
  _button2Container->SetActive(data.Button2Data.has_value());
  engine::RebuildLayoutNow(*_contentRect);

  // Only at the end of the frame do the labels have their fonts and widths, which decide where lines break.
  _lineFix.Stop();
  if (texts->IsArabic())
    _lineFix = core::DelayFrames(
        *this, [this] { FixArabicLines(); }, 1);
}

void ZorPopupView::FixArabicLines() {
  for (const auto& label : {_title, _text, _button1Text, _button2Text}) {
    presentation::TextLabelExt::FixArabicLines(*label, true);
  }
}

void ZorPopupView::SubscribeButtons(const ZorPopupData& data) {
  const auto bind = [](engine::Button& button, const ZorPopupData::Button& buttonData) {
    if (buttonData && buttonData->ButtonClick) button.Clicked.Subscribe(buttonData->ButtonClick);
  };
  bind(*_button1, data.Button1Data);
  bind(*_button2, data.Button2Data);
}

void ZorPopupView::OnUnsubscribe() {
  _button1->Clicked.Clear();
  _button2->Clicked.Clear();
}

void ZorPopupView::ShowLogic(base::Action onComplete) {
  constexpr auto kWidth = engine::Axis::Horizontal;
  // Layout elements count only while they are active.
  GetNode().SetActive(true);
  const float room = _parentRect->Size().x - _contentRect->GetComponent<engine::LayoutGroup>()->Padding().Total().x;
  const bool fits = engine::PreferredSize(*_contentRect, kWidth) <= room;
  _contentRect->GetComponent<engine::ContentSizeFitter>()->SetFit(
      kWidth, fits ? engine::SizeFit::Preferred : engine::SizeFit::Minimum);
  AbstractWindowView::ShowLogic(std::move(onComplete));
}

}  // namespace tessaly::ui
