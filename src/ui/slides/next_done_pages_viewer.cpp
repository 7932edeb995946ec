/*
 * Leads through a row of pages with one button, which stands for next until the last page and for
 * done on it. The strip makes the pages; the snap moves between them and holds the index and the
 * count. The snap's `Moved` event comes back to `OnMoved`, which updates the button and tells the
 * host. These events are heard only while the component is enabled.
 */
#include "ui/slides/next_done_pages_viewer.h"

#include <algorithm>

#include "engine/widgets/button.h"
#include "presentation/labels/localized_label_field.h"
#include "ui/slides/page_snap.h"
#include "ui/slides/pages_strip.h"

namespace tessaly::ui {

void NextDonePagesViewer::Describe(base::Fields& fields) {
  fields.Required("strip", _strip);
  fields.Required("snap", _snap);
  fields.Required("button", _button);
  fields.Optional("buttonLabel", _buttonLabel);
  fields.Key("nextKey", _nextKey, presentation::kTextKeys);
  fields.Key("doneKey", _doneKey, presentation::kTextKeys);
}

void NextDonePagesViewer::OnEnable() {
  _snap->Moved.Subscribe(this, &NextDonePagesViewer::OnMoved);
  _snap->PageSwiped.Subscribe(this, &NextDonePagesViewer::OnSwiped);
  _button->Clicked.Subscribe(this, &NextDonePagesViewer::OnButtonPressed);
}

void NextDonePagesViewer::OnDisable() {
  _snap->Moved.Unsubscribe(this, &NextDonePagesViewer::OnMoved);
  _snap->PageSwiped.Unsubscribe(this, &NextDonePagesViewer::OnSwiped);
  _button->Clicked.Unsubscribe(this, &NextDonePagesViewer::OnButtonPressed);
}

float NextDonePagesViewer::Show(std::vector<base::Ref<engine::Node>> templates, float pageWidth, int startIndex) {
  _strip->SetTemplates(std::move(templates));
  return Show(pageWidth, startIndex);
}

float NextDonePagesViewer::Show(float pageWidth, int startIndex) {
  _strip->ClearPages();
  _strip->PrepareViewer(_strip->TemplatesCount(), pageWidth);
  _strip->CreatePages();
  // Taken from the pages that were made, not from the templates, so the snap and the clamp below
  // agree with the strip.
  const int count = static_cast<int>(_strip->Pages().size());
  _snap->SetPageWidth(pageWidth);
  _snap->Configure(count);
  if (count == 0) {
    // No page to stand on: the button can only end the viewer.
    _snap->StopMove();
    SetState(PagesButtonState::Done);
  } else {
    // With 3 pages a start of 7 becomes 2, and -1 becomes 0. `std::clamp` needs a lower bound no
    // greater than the upper one, so an empty row must not come here.
    _snap->ChangePage(std::clamp(startIndex, 0, count - 1), false);
  }
  return _strip->Height();
}

void NextDonePagesViewer::Clear() {
  // The move is stopped while its pages still exist.
  _snap->StopMove();
  _strip->ClearPages();
  _snap->Configure(0);
}

int NextDonePagesViewer::CurrentIndex() const {
  return _snap->CurrentIndex();
}

int NextDonePagesViewer::PagesCount() const {
  return _snap->Count();
}

void NextDonePagesViewer::SetButtonKeys(std::string next, std::string done) {
  _nextKey = std::move(next);
  _doneKey = std::move(done);
  // `SetState` returns early on an unchanged state, so the state goes to None for a moment to make
  // the label take its new key. If it was None already, the label is left as it is.
  const PagesButtonState state = std::exchange(_state, PagesButtonState::None);
  SetState(state);
}

void NextDonePagesViewer::MoveToNextSlide() {
  _snap->MoveToNextSlide();
}

void NextDonePagesViewer::MoveToPreviousSlide() {
  _snap->MoveToPreviousSlide();
}

void NextDonePagesViewer::ReturnToCurrentSlide() {
  _snap->ReturnToCurrentSlide();
}

void NextDonePagesViewer::OnButtonPressed() {
  ButtonPressed.Raise(IsOnLastPage());
  // Asked again after the handlers, since one of them may have changed the page.
  if (IsOnLastPage()) return Finished.Raise();
  MoveToNextSlide();
}

void NextDonePagesViewer::OnMoved(int index, bool /*animated*/) {
  // The button is set before `PageChanged`, so a handler finds it up to date.
  SetState(IsOnLastPage() ? PagesButtonState::Done : PagesButtonState::Next);
  PageChanged.Raise(index);
}

void NextDonePagesViewer::SetState(PagesButtonState state) {
  if (state == _state) return;
  // Kept even when no text changes: the label is optional, and an empty key leaves it alone.
  _state = state;
  const std::string& key = state == PagesButtonState::Done ? _doneKey : _nextKey;
  if (_buttonLabel && state != PagesButtonState::None && !key.empty()) _buttonLabel->SetKeyProperty(key);
}

}  // namespace tessaly::ui
