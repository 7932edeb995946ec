/*
 * Fills a medal's cell with the award's localized title and date, then fits the title's label to
 * its text. `Fill` must come before `AfterSetSprite`, which measures whatever text the label holds
 * at that time. `HideDetails` disables both labels, and `AfterSetSprite` enables them again.
 */
#include "awards/window/rows/event_cell_view.h"

#include "awards/core/awards_manager.h"
#include "awards/texts/award_texts.h"
#include "awards/window/palette.h"
#include "engine/drawing/image.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "presentation/labels/localized_text_font.h"
#include "presentation/localization/localization_controller.h"
#include "presentation/text_helpers/outside_text.h"

namespace tessaly::awards {

void EventCellView::Describe(base::Fields& fields) {
  AwardsCellAbstract::Describe(fields);
  fields.Required("textTitle", _textTitle);
  fields.Required("fontUpdater", _fontUpdater);
  fields.Required("textTime", _textTime);
  fields.Optional("sizeMedal", _sizeMedal);
}

void EventCellView::Fill() {
  presentation::ShowOutsideText(*_textTitle, Manager->Texts().GetAwardLocalized(*Award()),
                                presentation::LocalizationControllerBase::Instance().get());
  _textTime->SetText(Manager->Texts().GetCollectedDateTextLocalized(Award()->ReceivedTimestamp));
}

void EventCellView::AfterSetSprite() {
  // This comes before the title is measured, because the height depends on the font in use.
  _fontUpdater->EnsureStarted();
  engine::Node& title = _textTitle->GetNode();
  // The title is laid out by its own script, its lines in reading order already.
  title.SetSize(engine::Axis::Vertical, _textTitle->PreferredSize(_textTitle->Text(), title.Size().x).y);
  _textTitle->SetColor(Palette::Of(PaletteKeys::Label));
  _textTitle->SetEnabled(true);
  _textTime->SetColor(Palette::Of(PaletteKeys::Label2));
  _textTime->SetEnabled(true);
  _icon->SetColor(engine::Color::White());
  // The medal's size is fixed and not taken from its picture: 77 by 100 unless the fields say
  // otherwise.
  _icon->GetNode().SetSize(_sizeMedal);
}

void EventCellView::HideDetails() {
  _textTitle->SetEnabled(false);
  _textTime->SetEnabled(false);
}

}  // namespace tessaly::awards
