/*
 * Fills the definition popup and closes it again. Open sizes the window before it sets the texts,
 * and both the button and the escape key end in OnBack.
 */
#include "game_screen/popups/definition_window_view_controller.h"

#include "game_screen/popups/definition_window_scaler.h"
#include "game_screen/popups/definition_window_scroll_view.h"
#include "game_screen/popups/popup_feedback.h"
#include "ui/buttons/zor_button.h"

namespace tessaly::game_screen {

void DefinitionWindowViewController::Describe(base::Fields& fields) {
  AbstractWindowViewController::Describe(fields);
  fields.Required("buttonOk", _buttonOk);
  fields.Required("scrollView", _scrollView);
  fields.Required("scaler", _scaler);
  fields.Required("source", _source);
}

void DefinitionWindowViewController::Open(DefinitionWindowSettings settings) {
  _source->SetActive(!settings.IsOxford);
  // The width comes first: the text is measured in it.
  _scaler->ConfigureWidth();
  // The definition is passed in, as the label does not hold it yet. The source's height is read
  // even when the source is hidden.
  _scaler->ConfigureHeight(_scrollView->CalculateMaxSize(settings.Definition, settings.IsOxford, _source->Size().y));
  _scrollView->ConfigureDefinition(settings.Word, settings.Definition);
}

void DefinitionWindowViewController::OnSubscribe() {
  _manager->SetOnEscape(base::Guard(this, &DefinitionWindowViewController::OnBack));
  _buttonOk->Subscribe(this, &DefinitionWindowViewController::OnBack);
}

void DefinitionWindowViewController::OnUnsubscribe() {
  // An empty action takes the place of OnBack, so escape no longer leads to this window.
  _manager->SetOnEscape({});
  _buttonOk->UnsubscribeAll();
}

void DefinitionWindowViewController::OnBack() {
  // Reported before the window goes back.
  ReportPopupButton(ScreenId(), "ok");
  _manager->Back();
}

}  // namespace tessaly::game_screen
