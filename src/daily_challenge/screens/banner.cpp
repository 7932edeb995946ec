/*
 * Shows today's challenge as a banner and turns a click into a calendar, a level start, a download
 * or an error popup. The abstract class holds the services, the click flow and the wait for a
 * download; the controller class adds the look and the button layout. Services are handed over
 * before OnInitialize, which copies them once, and Subscribe then connects the events. Everything
 * about content goes by _actualKey, the month key taken at the last Show or date change. A click
 * without the package waits behind a loading screen until the package, an error or the end of the
 * update arrives.
 */
#include "daily_challenge/screens/banner.h"

#include <algorithm>

#include "base/format.h"
#include "core/utils/application_utils.h"
#include "core/utils/fallback_data.h"
#include "daily_challenge/content/daily_challenge_cache_manager.h"
#include "daily_challenge/content/daily_challenge_resource_manager.h"
#include "daily_challenge/daily_challenge_analytics.h"
#include "daily_challenge/daily_challenge_controller.h"
#include "daily_challenge/daily_challenge_host.h"
#include "daily_challenge/daily_challenge_popup_data.h"
#include "daily_challenge/daily_challenge_services.h"
#include "daily_challenge/daily_challenge_settings.h"
#include "daily_challenge/daily_challenge_sound_controller.h"
#include "daily_challenge/data/daily_challenge_data_controller.h"
#include "daily_challenge/data/daily_dates.h"
#include "daily_challenge/screens/play_button.h"
#include "daily_challenge/screens/serialized_values.h"
#include "engine/drawing/image.h"
#include "engine/layout/layout_element_component.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "platform/app/app_controller.h"
#include "presentation/fonts/text_fonts_controller_base.h"
#include "presentation/localization/localization_controller.h"
#include "presentation/themes/theme_manager.h"
#include "ui/windows/i_windows_manager.h"

namespace tessaly::daily_challenge {

using base::DateTime;
using engine::Axis;
using engine::Node;

// Shared by all banners, so moving between screens with a banner does not report the same state
// twice. -1 means that nothing has been reported for the current session.
int DailyChallengeAbstractBanner::_checkedBannerSessionId = -1;
bool DailyChallengeAbstractBanner::_isPackageExistOnShow = false;

void DailyChallengeAbstractBanner::Describe(base::Fields& fields) {
  fields.Required("button", _button);
}

void DailyChallengeAbstractBanner::UseServices(DailyChallengeServicesPtr services) {
  // Ignored after initialization, because the pointers copied there would no longer match the new
  // services.
  if (!_isInitialized) _services = std::move(services);
}

// Without services the pointers stay null and the banner still counts as initialized. That is why
// the methods below test each service before using it.
void DailyChallengeAbstractBanner::OnInitialize() {
  if (_isInitialized) return;
  if (_services) {
    const DailyChallengeServices& from = *_services;
    _controller = from.controller;
    _dataController = from.dataController;
    _appStateSender = from.appStateSender;
    _localization = from.localization;
    _soundController = from.soundController;
    _resourceManager = from.resourceManager;
    _cacheManager = from.cacheManager;
    _settings = from.settings;
    _zorAppController = from.appController;
  }
  _isInitialized = true;
}

// Only the address of the windows manager is kept, so it must outlive the banner's use of it. The
// error popups need it and are skipped while it is null.
void DailyChallengeAbstractBanner::Subscribe(base::Action closeProjectUi, ui::IWindowsManager& windowsManager) {
  _closeProjectUi = std::move(closeProjectUi);
  _rootWindowsManager = &windowsManager;
  if (_zorAppController)
    _zorAppController->SessionStateChanged.Subscribe(this, &DailyChallengeAbstractBanner::HandleSessionChanged);
  if (_controller) _controller->OnDateChanged.Subscribe(this, &DailyChallengeAbstractBanner::OnDateChanged);
  _button->Clicked.Subscribe(this, &DailyChallengeAbstractBanner::BannerClick);
}

// Ends only what Subscribe connected. The language subscription belongs to Show and Hide, and the
// download handlers have their own pair of methods.
void DailyChallengeAbstractBanner::Unsubscribe() {
  if (_zorAppController) _zorAppController->SessionStateChanged.UnsubscribeAll(this);
  if (_controller) _controller->OnDateChanged.UnsubscribeAll(this);
  _button->Clicked.UnsubscribeAll(this);
}

// The flag is set before the update and taken back by Hide if the update fails. The derived Show
// relies on this and reads _showed to learn the outcome.
void DailyChallengeAbstractBanner::Show() {
  _showed = true;
  const bool shown = _dates.TryUpdate(kDatesShown, [this] {
    // The key comes first, since CheckBannerState looks up the package by it.
    _actualKey = DailyChallengeUtils::ToDateStringBackend(DailyChallengeTimeManager::Today());
    CheckBannerState();
    UpdateView();
  });
  if (!shown) return Hide();
  // Show may run several times without a Hide between; the flag keeps the language handler from
  // being attached twice.
  if (!_subscribeOnLanguageChange && _localization) {
    _localization->OnLanguageChange.Subscribe(this, &DailyChallengeAbstractBanner::OnLanguageChanged);
    _subscribeOnLanguageChange = true;
  }
}

// Redraws with the month key as it stands and sends no analytics event, unlike Show.
void DailyChallengeAbstractBanner::UpdateShownView() {
  if (!_dates.TryUpdate(kDatesShown, [this] { UpdateView(); })) Hide();
}

void DailyChallengeAbstractBanner::Hide() {
  _showed = false;
  if (_subscribeOnLanguageChange && _localization) _localization->OnLanguageChange.UnsubscribeAll(this);
  _subscribeOnLanguageChange = false;
}

// A banner can be destroyed while shown or while waiting for a download, so both kinds of
// subscription are released here.
void DailyChallengeAbstractBanner::OnDestroy() {
  if (_subscribeOnLanguageChange && _localization) _localization->OnLanguageChange.UnsubscribeAll(this);
  UnsubscribeFromContentDownload();
}

// Without a data controller the day counts as not started, so the banner offers play.
float DailyChallengeAbstractBanner::ProgressOf(DateTime today) const {
  return _dataController ? _dataController->GetProgressForDay(today) : 0;
}

// Reports the package state when either the session or the state differs from the last report. If
// session 5 reported loading and the package then arrives, the next Show sends ready once, and
// further ones send nothing.
void DailyChallengeAbstractBanner::CheckBannerState() {
  const bool exists = _cacheManager && _cacheManager->IsPackExist(_actualKey);
  const int session = _appStateSender ? _appStateSender->SessionNumber() : 0;
  // Once a session and package state, whichever banner shows it.
  if (session == _checkedBannerSessionId && exists == _isPackageExistOnShow) return;
  const bool local = _settings && _settings->UseLocalZvr();
  // Local content wins over the cache lookup, so with that setting the event never says ready or
  // loading.
  DailyChallengeAnalytics::DailyChallengeBanner(local    ? LoadingState::local
                                                : exists ? LoadingState::ready
                                                         : LoadingState::loading);
  _checkedBannerSessionId = session;
  _isPackageExistOnShow = exists;
}

void DailyChallengeAbstractBanner::HandleSessionChanged(platform::ZorSessionState state) {
  if (state != platform::ZorSessionState::started) return;
  // Forgetting the session makes the next check report again even if the package state is the
  // same. A hidden banner reports at its next Show.
  _checkedBannerSessionId = -1;
  if (_showed) CheckBannerState();
}

// A solved day opens the calendar. An open day starts its level at once if the content is local or
// cached; otherwise it begins a download when there is a connection, and shows the no-internet
// popup when there is none.
void DailyChallengeAbstractBanner::BannerClick() {
  if (_soundController) _soundController->PlaySound(DailyChallengeSoundType::Click);
  const DateTime today = DailyChallengeTimeManager::Today();
  const float progress = ProgressOf(today);
  const bool cached = _cacheManager && _cacheManager->IsPackExist(_actualKey);
  if (IsDayComplete(progress)) {
    OnBannerClick.Raise(true);
    if (_controller) _controller->OpenCalendar(ShowCalendarPlacement::banner);
    if (_closeProjectUi) _closeProjectUi();
    return;
  }
  OnBannerClick.Raise(false);
  if ((_settings && _settings->UseLocalZvr()) || cached) return RequestLevelStart();
  if (core::ApplicationUtils::IsInternetConnection()) {
    // The handlers and the loading flag are in place before DownloadContent is called, so an event
    // raised during that call already finds them.
    SubscribeForContentDownload();
    _showingLoadingScreen = true;
    if (_appStateSender)
      _appStateSender->ShowLoadingScreen(base::Guard(this, &DailyChallengeAbstractBanner::OnLoadingScreenClosed));
    if (_resourceManager) _resourceManager->DownloadContent();
    return;
  }
  const DailyChallengeZorPopupData popup = DailyChallengeZorPopupDataProvider::GetNoInternetPopupData();
  if (_appStateSender && _rootWindowsManager)
    _appStateSender->RequestLevelStartError(today, popup, std::make_shared<core::NetworkFallbackData>(),
                                            *_rootWindowsManager);
  DailyChallengeAnalytics::DailyChallengeNoContent(PopupReason::no_internet);
}

// Reads the day and its progress again, because after a download this runs some time after the
// click.
void DailyChallengeAbstractBanner::RequestLevelStart() {
  const DateTime today = DailyChallengeTimeManager::Today();
  if (_controller) _controller->SetLastRequestedLevelDate(today);
  if (_appStateSender)
    _appStateSender->RequestLevelStart(today, ProgressOf(today), PlayClickSource::banner,
                                       _settings && _settings->UseLocalZvr());
}

// The flag makes a repeated call harmless; a second set of handlers would start the level or show
// the popup twice.
void DailyChallengeAbstractBanner::SubscribeForContentDownload() {
  if (_subscribedForDownload || !_resourceManager) return;
  _resourceManager->OnZvrDownloaded.Subscribe(this, &DailyChallengeAbstractBanner::OnZvrDownloaded);
  _resourceManager->OnDownloadError.Subscribe(this, &DailyChallengeAbstractBanner::ResourceManagerOnDownloadError);
  _resourceManager->OnContentUpdated.Subscribe(this, &DailyChallengeAbstractBanner::OnContentUpdated);
  _resourceManager->OnUpdateSequenceEnded.Subscribe(this, &DailyChallengeAbstractBanner::OnUpdateSequenceEnded);
  _subscribedForDownload = true;
}

void DailyChallengeAbstractBanner::UnsubscribeFromContentDownload() {
  if (!_subscribedForDownload || !_resourceManager) return;
  _resourceManager->OnZvrDownloaded.UnsubscribeAll(this);
  _resourceManager->OnDownloadError.UnsubscribeAll(this);
  _resourceManager->OnContentUpdated.UnsubscribeAll(this);
  _resourceManager->OnUpdateSequenceEnded.UnsubscribeAll(this);
  _subscribedForDownload = false;
}

// Runs when the loading screen reports that it has closed. The download itself is not stopped
// here, but its result no longer starts a level or shows a popup from this banner.
void DailyChallengeAbstractBanner::OnLoadingScreenClosed() {
  _showingLoadingScreen = false;
  UnsubscribeFromContentDownload();
}

void DailyChallengeAbstractBanner::CloseLoadingScreen() {
  // The flag is cleared before the close request, so a callback that arrives during it cannot lead
  // to a second request.
  if (!std::exchange(_showingLoadingScreen, false)) return;
  if (_appStateSender) _appStateSender->CloseLoadingScreen();
}

void DailyChallengeAbstractBanner::OnZvrDownloaded(const std::string& key) {
  // A package of another month does not end the wait.
  if (key != _actualKey) return;
  // Detached first, so the events that follow in the same update cannot add an error to a level
  // that is starting.
  UnsubscribeFromContentDownload();
  CloseLoadingScreen();
  RequestLevelStart();
}

void DailyChallengeAbstractBanner::ResourceManagerOnDownloadError(const DailyChallengeZorPopupData& popupData,
                                                                  std::shared_ptr<core::IFallbackData> fallbackData) {
  // An error tied to another month's package is passed over. One without package data, including a
  // null pointer, is taken to concern this wait too.
  if (const auto* package = dynamic_cast<const PackageFallbackData*>(fallbackData.get());
      package && package->Id != _actualKey)
    return;
  UnsubscribeFromContentDownload();
  CloseLoadingScreen();
  if (_appStateSender && _rootWindowsManager)
    _appStateSender->RequestLevelStartError(DailyChallengeTimeManager::Today(), popupData, fallbackData,
                                            *_rootWindowsManager);
  DailyChallengeAnalytics::DailyChallengeNoContent(popupData.Reason);
}

// Can end the wait early, as soon as the updated catalogue turns out to lack the month. Otherwise
// the wait goes on until the package arrives, an error comes or the update ends.
void DailyChallengeAbstractBanner::OnContentUpdated() {
  // With today's month in the catalogue, its package is on its way.
  if (_resourceManager && _resourceManager->ContentExists(_actualKey)) return;
  ShowMissingMonth();
}

void DailyChallengeAbstractBanner::OnUpdateSequenceEnded() {
  // The update is over; if it brought no package for today, nothing more is coming.
  if (_cacheManager && _cacheManager->IsPackExist(_actualKey)) return;
  ShowMissingMonth();
}

// The resource manager supplies the reason for the popup, so without it the wait ends silently.
// The fallback data carries the month key, which lets a receiver tell which package was missing.
void DailyChallengeAbstractBanner::ShowMissingMonth() {
  UnsubscribeFromContentDownload();
  CloseLoadingScreen();
  if (!_resourceManager) return;
  const DailyChallengeZorPopupData popup = _resourceManager->DefineErrorPopupData();
  DailyChallengeAnalytics::DailyChallengeNoContent(popup.Reason);
  if (_appStateSender && _rootWindowsManager)
    _appStateSender->RequestLevelStartError(
        DailyChallengeTimeManager::Today(), popup,
        std::make_shared<PackageFallbackData>(std::make_shared<core::NetworkFallbackData>(), _actualKey),
        *_rootWindowsManager);
}

// A wait begun for the previous day is dropped before the key changes, so its result cannot start
// a level for the new one. The view is redrawn, but the package state is not reported here.
void DailyChallengeAbstractBanner::OnDateChanged() {
  CloseLoadingScreen();
  UnsubscribeFromContentDownload();
  const bool shown = _dates.TryUpdate(kDatesShown, [this] {
    _actualKey = DailyChallengeUtils::ToDateStringBackend(DailyChallengeTimeManager::Today());
    UpdateView();
  });
  if (!shown) Hide();
}

// The required parts are used below without a null test. Of the optional ones, the play button
// extension is tested before each use.
void DailyChallengeBannerController::Describe(base::Fields& fields) {
  DailyChallengeAbstractBanner::Describe(fields);
  fields.Required("contentParent", _contentParent);
  fields.Required("contentSizeSettings", _contentSizeSettings);
  fields.Required("dateText", _dateText);
  fields.Required("buttonText", _buttonText);
  fields.Required("buttonImage", _buttonImage);
  fields.Required("completedDayBackground", _completedDayBackground);
  fields.Required("imageStar", _imageStar);
  fields.Required("progressImageRoot", _progressImageRoot);
  fields.Required("progressImage", _progressImage);
  fields.Required("progressCircleDynamic", _progressCircleDynamic);
  fields.Optional("progressBarGraphics", _progressBarGraphics);
  fields.Optional("minimalButtonSize", _minimalButtonSize);
  fields.Optional("buttonBackOffset", _buttonBackOffset);
  fields.Optional("buttonTextHeight", _buttonTextHeight);
  fields.Optional("buttonTextAndContentOffset", _buttonTextAndContentOffset);
  fields.Optional("playButtonFontStyle", PlayButtonFontStyle);
  fields.Optional("playButtonExtension", _playButtonExtension);
}

// Pure arithmetic on widths. Take a room of 400, content 60, back offset 20 and minimum 200. A
// label of 200 wants 280, keeps its width and gives a button of 280 + 20 = 300. A label of 350
// wants 430, so it is narrowed to 400 - 60 - 20 = 320 and the button stops at 400 + 20 = 420.
DailyChallengeBannerController::ButtonLayout DailyChallengeBannerController::LayOutButton(
    float preferredWidth, float labelWidth, float contentWidth, float minimalButtonSize, float buttonBackOffset) {
  const float room = preferredWidth - 2 * ContentOffset;
  const float wanted = contentWidth + labelWidth + buttonBackOffset;
  ButtonLayout layout;
  layout.LabelNarrowed = wanted > room;
  layout.LabelWidth = layout.LabelNarrowed ? room - contentWidth - buttonBackOffset : labelWidth;
  // The label moves left by half the content's width, which leaves it centred when there is no
  // content.
  layout.LabelX = -contentWidth / 2;
  layout.ContentX = (ContentOffset + layout.LabelWidth) / 2;
  layout.ButtonWidth = std::min(room, std::max(minimalButtonSize, wanted)) + buttonBackOffset;
  return layout;
}

void DailyChallengeBannerController::LayOutButton(bool contentShown) {
  const auto content = _playButtonExtension ? _playButtonExtension->Content() : nullptr;
  // Content that is inactive, or has an inactive parent, takes no room, so the label is laid out
  // as if it were absent.
  const bool hasContent = contentShown && content && content->GetNode().IsActiveInHierarchy();
  const auto element = hasContent ? content->LayoutElement() : nullptr;
  const float contentWidth = element ? element->MinWidth() + _buttonTextAndContentOffset : 0;
  // Switched off before the label is measured and on again only if it has to be narrowed, so the
  // width does not depend on what the previous layout left behind.
  _buttonText->SetAutoSized(false);
  const ButtonLayout layout = LayOutButton(_contentSizeSettings->Value().preferredWidth, _buttonText->PreferredWidth(),
                                           contentWidth, _minimalButtonSize, _buttonBackOffset);
  Node& label = _buttonText->GetNode();
  // Both anchors sit at the parent's centre, so the computed x positions count from the middle.
  // The y positions are kept as they were.
  label.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  label.SetSizeDelta({layout.LabelWidth, _buttonTextHeight});
  label.SetAnchoredPosition({layout.LabelX, label.AnchoredPosition().y});
  _buttonText->SetAutoSized(layout.LabelNarrowed);
  if (hasContent) {
    Node& node = content->GetNode();
    node.SetAnchoredPosition({layout.ContentX, node.AnchoredPosition().y});
  }
  _buttonImage->GetNode().SetSize(Axis::Horizontal, layout.ButtonWidth);
}

void DailyChallengeBannerController::ApplyPlayButtonFont() {
  const auto& fonts = _services ? _services->fonts : nullptr;
  // Without a font service or a font for this style, the label keeps the font it has.
  if (const presentation::ITextFont* font = fonts ? fonts->GetFont(PlayButtonFontStyle) : nullptr)
    font->ApplyTo(*_buttonText);
}

void DailyChallengeBannerController::OnInitialize() {
  // The base runs first and fills the service pointers. The two text colours are then read once
  // here, while the star's colour is looked up at each redraw.
  DailyChallengeAbstractBanner::OnInitialize();
  ButtonTextDefault = presentation::ThemeManager::ColorOf(ButtonTextDefaultKey);
  ButtonTextCompleted = presentation::ThemeManager::ColorOf(ButtonTextCompletedKey);
  if (!_playButtonExtension) return;
  _playButtonExtension->Init(_services ? _services->playButtonContent : nullptr,
                             DailyChallengePlayButton::Placement::Banner);
}

void DailyChallengeBannerController::Subscribe(base::Action closeProjectUi, ui::IWindowsManager& windowsManager) {
  DailyChallengeAbstractBanner::Subscribe(std::move(closeProjectUi), windowsManager);
  if (_playButtonExtension) _playButtonExtension->Subscribe();
}

void DailyChallengeBannerController::Unsubscribe() {
  DailyChallengeAbstractBanner::Unsubscribe();
  if (_playButtonExtension) _playButtonExtension->Unsubscribe();
}

void DailyChallengeBannerController::BannerClick() {
  DailyChallengeAbstractBanner::BannerClick();
  // Told after the base has handled the click, whichever way that went, including the no-internet
  // popup.
  if (_playButtonExtension) _playButtonExtension->OnClick();
}

void DailyChallengeBannerController::Show() {
  DailyChallengeAbstractBanner::Show();
  // The base may have failed to update and hidden the banner already; going on would make its
  // content visible again.
  if (!_showed) return;
  _contentParent->SetActive(true);
  if (_playButtonExtension) _playButtonExtension->Show();
}

void DailyChallengeBannerController::Hide() {
  DailyChallengeAbstractBanner::Hide();
  if (_playButtonExtension) _playButtonExtension->Hide();
  _contentParent->SetActive(false);
}

// Without localization nothing is drawn, and the previous look stays.
void DailyChallengeBannerController::UpdateView() {
  if (!_localization) return;
  using presentation::ThemeManager;
  const DateTime today = DailyChallengeTimeManager::Today();
  const float progress = ProgressOf(today);
  const bool solved = IsDayComplete(progress);
  // The upper limit applies to the ring alone; the texts and the solved state use the unclamped
  // progress.
  const float ring = std::clamp(progress, 0.f, kBannerProgressBarMaxProgressValue);
  _imageStar->SetColor(ThemeManager::ColorOf(solved ? "banner_star_unlocked" : "banner_star_locked"));
  // Progress 0 gives play, 0.4 gives continue and 1 gives completed.
  const char* key = solved ? "dc_banner_completed" : progress > 0 ? "dc_banner_continue" : "dc_banner_play";
  // The host's content stands beside "play" only.
  if (_playButtonExtension) progress > 0 ? _playButtonExtension->Hide() : _playButtonExtension->Show();
  for (const auto& graphic : _progressBarGraphics) graphic->SetEnabled(progress > 0);
  _progressImageRoot->SetActive(!solved);
  _buttonImage->SetEnabled(!solved);
  if (!solved) {
    _progressImage->SetFillAmount(ring);
    // The turn follows the fill: a ring of 0.25 fills a quarter and rotates the circle by -90.
    _progressCircleDynamic->SetRotation(-360 * ring);
  }
  _buttonText->SetText(_localization->ForDisplay(_localization->GetValueByKey(key)));
  _buttonText->SetColor(solved ? ButtonTextCompleted : ButtonTextDefault);
  _completedDayBackground->SetActive(solved);
  // The month picks the text and the day fills it in: on 5 March the entry "month_03_day" is
  // formatted with 5.
  _dateText->SetText(_localization->ForDisplay(base::Format(
      _localization->GetValueByKey(DailyChallengeUtils::MonthTextKey("month_{0}_day", today)), today.Day())));
  // Text and font are both set before the layout, because LayOutButton sizes the label and the
  // button from the label's preferred width.
  ApplyPlayButtonFont();
  LayOutButton(progress == 0);
  // Without its pill, a solved day's word lines up with the date above it rather than sitting inside the pill's room.
  if (solved) _buttonImage->GetNode().SetSize(Axis::Horizontal, _buttonText->GetNode().Size().x);
}

}  // namespace tessaly::daily_challenge
