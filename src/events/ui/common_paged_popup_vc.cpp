/*
 * Runs a popup of sliding pages for the concrete popups built on it. OpenPaged stores the settings
 * and page templates, reports the screen and prepares the button's texts; ShowLogic has the viewer
 * make the pages and sizes the popup by the tallest. After that the viewer drives it through four
 * events, subscribed at creation, which update the button, report presses, play the click and
 * close the window. Handlers check _settings, as the subscriptions exist before the first opening.
 */
#include "events/ui/common_paged_popup_vc.h"

#include "engine/canvas/canvas.h"
#include "events/processing/analytics/events_core_analytics.h"
#include "events/ui/common_paged_popup_scalers.h"
#include "events/ui/common_pages_slider.h"
#include "events/ui/common_popup_sorting.h"
#include "events/ui/common_slider_pages.h"
#include "presentation/localization/localization_controller.h"
#include "ui/windows/i_windows_manager.h"

namespace tessaly::events {

using Analytics = EventsCoreAnalytics;

void CommonPagedPopupVcBase::Describe(base::Fields& fields) {
  AbstractWindowViewController::Describe(fields);
  fields.Required("title", _title);
  fields.Required("slider", _slider);
  fields.Required("viewer", _viewer);
  fields.Required("button", _button);
  fields.Required("scaler", _scaler);
  fields.Optional("canvas", _canvas);
}

std::string CommonPagedPopupVcBase::ScreenId() const {
  if (_settings && _settings->ScreenId) return *_settings->ScreenId;
  return std::string(DefaultScreenId());
}

int CommonPagedPopupVcBase::CurrentSlideIndex() const {
  return _viewer->CurrentIndex();
}

int CommonPagedPopupVcBase::SlidesCount() const {
  return _viewer->PagesCount();
}

void CommonPagedPopupVcBase::ReturnToCurrentSlide() {
  _viewer->ReturnToCurrentSlide();
}

void CommonPagedPopupVcBase::OnCreate() {
  AbstractWindowViewController::OnCreate();
  _viewer->PageChanged.Subscribe(this, &CommonPagedPopupVcBase::OnPageChanged);
  _viewer->PageTurned.Subscribe(this, &CommonPagedPopupVcBase::OnPageTurned);
  _viewer->ButtonPressed.Subscribe(this, &CommonPagedPopupVcBase::OnButtonPressed);
  _viewer->Finished.Subscribe(this, &CommonPagedPopupVcBase::OnFinished);
}

void CommonPagedPopupVcBase::OpenPaged(CommonPagedPopupSettingsBase settings,
                                       std::vector<base::Ref<engine::Node>> pages) {
  MarkOpened();
  _settings = std::move(settings);
  // The shared settings hold no templates, so the pages come as a separate list and are kept for
  // ShowLogic.
  _pageTemplates = std::move(pages);
  ApplySorting(_canvas, _settings->IsOverrideSorting, _settings->SortingIndex);
  const Analytics::Name placement = _settings->OpenPlacement ? Analytics::Name(*_settings->OpenPlacement)
                                                             : Analytics::Name(Analytics::EventScreenType::ge_screen);
  Analytics::Screen(_settings->AnalyticsEventMeta, ScreenId(), placement, _settings->Segment, _settings->Additions);
  _scaler->ConfigureWidth(&GetNode());
  // Both texts are given up front; later calls to Set merely choose between the two states.
  _button->Setup({{ui::PagesButtonState::Next, _settings->LocalizedButtonNext},
                  {ui::PagesButtonState::Done, _settings->LocalizedButtonDone}});
  base::Invoke(_settings->OnOpen);
}

void CommonPagedPopupVcBase::ShowLogic(base::Action onComplete) {
  CommonEventCorePopupVcBase::ShowLogic(std::move(onComplete));
  if (!_settings) return;
  // The slider gets the translator, event id and page data before Show makes the pages.
  _slider->SetPagesData(_settings->Translator, _settings->AnalyticsEventMeta.EventId, _settings->SpecificPagesObjects);
  // The viewer holds the start inside the pages, and with no page makes none and jumps nowhere.
  const float tallest = _viewer->Show(_pageTemplates, _scaler->Width(), _settings->StartIndex);
  // Set here too, because with no pages there is no jump and so no OnPageChanged to do it.
  _button->Set(_viewer->ButtonState());
  _title.Show(_settings->LocalizedTitle);
  // Needs the title shown and the pages made. A single page counts as having no paginator.
  _scaler->ConfigureHeight(_title.PreferredHeight(), tallest, SlidesCount() > 1);
}

void CommonPagedPopupVcBase::OnPageChanged(int index) {
  // The button is updated before the callback, so the caller's code runs with the button already
  // matching the new page.
  _button->Set(_viewer->ButtonState());
  if (_settings) base::Invoke(_settings->OnPageChanged, index);
}

void CommonPagedPopupVcBase::OnPageTurned(int /*index*/) {
  if (_settings) base::Invoke(_settings->SoundClick);
}

void CommonPagedPopupVcBase::OnButtonPressed(bool onLastPage) {
  // A press on the last page is left to OnFinished, which reports "ok"; reporting here as well
  // would count it twice.
  if (onLastPage || !_settings) return;
  Analytics::ScreenAction(_settings->AnalyticsEventMeta, ScreenId(), Analytics::ScreenActionType::continue_,
                          _settings->Segment, _settings->Additions);
}

void CommonPagedPopupVcBase::OnFinished() {
  if (_settings) {
    Analytics::ScreenAction(_settings->AnalyticsEventMeta, ScreenId(), Analytics::ScreenActionType::ok,
                            _settings->Segment, _settings->Additions);
    base::Invoke(_settings->SoundClick);
  }
  // Runs without settings too, so the last page can still close the window.
  _manager->Back();
}

void CommonPagedPopupVcBase::OnBackPressed() {
  // The back key turns back a page here instead of closing the window, unlike in the finish popup.
  _viewer->MoveToPreviousSlide();
}

void CommonPagedPopupVcBase::OnSubscribe() {
  _manager->SetOnEscape(base::Guard(this, &CommonPagedPopupVcBase::OnBackPressed));
}

void CommonPagedPopupVcBase::OnUnsubscribe() {
  _manager->SetOnEscape(nullptr);
}

void CommonPagedPopupVcBase::AfterHide() {
  // Covered by another popup, the window stays on screen with its pages.
  if (!IsRealHide()) return;
  // The pages are cleared before OnClosed runs, so that callback can't count on them. The settings
  // and templates stay until the next opening replaces them.
  _viewer->Clear();
  if (_settings) base::Invoke(_settings->OnClosed);
}

}  // namespace tessaly::events
