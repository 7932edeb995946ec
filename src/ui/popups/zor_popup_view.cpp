/*
 * Fills the generic popup's labels from keys, fits the panel's width to its parent and binds its
 * buttons. `Present` may run repeatedly on one view, so it sets the texts and the second button's
 * visibility anew each time. Clicks are bound apart from that, in `SubscribeButtons`, so
 * presenting again after a language change adds no handlers.
 */
#include "ui/popups/zor_popup_view.h"

#include "core/extensions/delays.h"
#include "engine/canvas/canvas.h"
#include "engine/layout/fitters.h"
#include "engine/layout/layout_group.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "presentation/arabic/text_label_ext.h"
#include "presentation/localization/localization_controller.h"
#include "presentation/text_helpers/outside_text.h"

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
  // A feature's pop-up names keys of its package, whose texts are shown as text from outside.
  presentation::ShowTextOfKey(*_title, *texts, data.TitleKey);
  presentation::ShowTextOfKey(*_text, *texts, data.TextKey);
  presentation::ShowTextOfKey(*_button1Text, *texts, data.Button1Data ? data.Button1Data->ButtonTextKey : "");
  presentation::ShowTextOfKey(*_button2Text, *texts, data.Button2Data ? data.Button2Data->ButtonTextKey : "");
  _button2Container->SetActive(data.Button2Data.has_value());
  // Comes after the texts and the second button's state are set, since both decide the sizes
  // computed here.
  engine::RebuildLayoutNow(*_contentRect);

  // Only at the end of the frame do the labels have their fonts and widths, which decide where lines break.
  _lineFix.Stop();
  // A fix still pending from an earlier `Present` is stopped by now, so a quick switch from Arabic
  // to another language leaves the new texts alone.
  if (texts->IsArabic())
    _lineFix = core::DelayFrames(
        *this, [this] { FixArabicLines(); }, 1);
}

void ZorPopupView::FixArabicLines() {
  for (const auto& label : {_title, _text, _button1Text, _button2Text}) {
    if (!presentation::ShowsOutsideText(*label)) presentation::TextLabelExt::FixArabicLines(*label, true);
  }
}

// Adds handlers without clearing earlier ones, so each call needs an `OnUnsubscribe` before the
// next. A button without data or without an action gets no handler.
void ZorPopupView::SubscribeButtons(const ZorPopupData& data) {
  const auto bind = [](engine::Button& button, const ZorPopupData::Button& buttonData) {
    if (buttonData && buttonData->ButtonClick) button.Clicked.Subscribe(buttonData->ButtonClick);
  };
  bind(*_button1, data.Button1Data);
  bind(*_button2, data.Button2Data);
}

// Empties both events rather than removing single handlers, so other subscribers to these clicks
// go too.
void ZorPopupView::OnUnsubscribe() {
  _button1->Clicked.Clear();
  _button2->Clicked.Clear();
}

void ZorPopupView::ShowLogic(base::Action onComplete) {
  constexpr auto kWidth = engine::Axis::Horizontal;
  // Layout elements count only while they are active.
  GetNode().SetActive(true);
  const float room = _parentRect->Size().x - _contentRect->GetComponent<engine::LayoutGroup>()->Padding().Total().x;
  // An exact fit still counts as fitting. With a parent 400 wide and 48 of padding in total, the
  // room is 352: a preferred width of 340 is kept, while 380 switches the fitter to the minimum
  // width.
  const bool fits = engine::PreferredSize(*_contentRect, kWidth) <= room;
  _contentRect->GetComponent<engine::ContentSizeFitter>()->SetFit(
      kWidth, fits ? engine::SizeFit::Preferred : engine::SizeFit::Minimum);
  AbstractWindowView::ShowLogic(std::move(onComplete));
}

}  // namespace tessaly::ui
