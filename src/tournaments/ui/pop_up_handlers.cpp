#include "tournaments/ui/pop_up_handlers.h"
#include "tournaments/ui/click_sound.h"

#include "platform/support/support_desk.h"
#include "tournaments/backend/time_stamp_controller.h"
#include "tournaments/backend/tournaments_bundle_data.h"
#include "tournaments/backend/tournaments_resource_loader.h"
#include "tournaments/tournament_event.h"
#include "tournaments/tournaments_controller.h"
#include "tournaments/tournaments_event_controller.h"
#include "tournaments/ui/i_tournaments_windows.h"
#include "tournaments/ui/tournaments_texts.h"
#include "ui/popups/alert_popups.h"

namespace tessaly::tournaments {

namespace {

const TournamentsBundleData* InstalledBundle(const TournamentsController& root) {
  auto* loader = dynamic_cast<TournamentsResourceLoader*>(&root.EventController().ResourcesLoader());
  return loader ? loader->BundleData.CurrentBundleData() : nullptr;
}

/// The award pictures of the trophies won, in their order.
std::vector<std::uint32_t> MedalsOf(const TournamentEvent& tournament) {
  std::vector<std::uint32_t> medals;
  for (const AchievementInfo& achievement : tournament.Achievements())
    if (achievement.AwardResourceId != 0) medals.push_back(achievement.AwardResourceId);
  return medals;
}
}  // namespace

PopUpTypeHandlerBase::PopUpTypeHandlerBase(TournamentsController& root, ITournamentsWindows& windows)
    : _root(root),
      _windows(windows),
      _sortingOrder(root.Settings().PopUpSortingOrder),
      _overrideSorting(root.Settings().PopUpSortingOrder >= 0) {}

bool CalibrationFinishedPopUpHandler::ProceedPopUp(TournamentEvent& currentTournament) {
  if (!currentTournament.IsCalibrated() || !currentTournament.Data().NeedShowCalibration()) return false;
  currentTournament.Data().SetNeedShowCalibration(false);
  TournamentAwardPopUpSettings settings;
  settings.Tournament = &currentTournament;
  settings.Placement = _windows.TopScreenId();
  settings.OverrideSorting = _overrideSorting;
  settings.SortingOrder = _sortingOrder;
  _windows.OpenFinishPopUp(FinishPopUpKind::CalibrationFinished, settings);
  return true;
}

void EventFinishedPopUpHandler::FinishEvent() const {
  _root.EventController().FinishEventAndClearFinishData();
}

bool EventFinishedPopUpHandler::ProceedPopUp(TournamentEvent& currentTournament) {
  if (!currentTournament.IsFinished()) return false;
  if (!HasPopUpFor(currentTournament)) {
    FinishEvent();
    return false;
  }
  TournamentsEventController& lifecycle = _root.EventController();
  TournamentEvent* tournament = &currentTournament;
  if (const std::vector<std::uint32_t> medals = MedalsOf(currentTournament); !medals.empty()) {
    // The lifecycle outlives every pop-up of its tournaments; the tournament may be freed while one shows.
    base::Action onClose = [&lifecycle, tournament = base::Ref(tournament)] {
      lifecycle.OnAwardPopUpClosed(tournament.Get());
    };
    if (medals.size() == 1) {
      TournamentAwardPopUpSettings settings;
      settings.Tournament = tournament;
      settings.Placement = _windows.TopScreenId();
      settings.MedalId = medals.front();
      settings.OnClose = std::move(onClose);
      settings.OverrideSorting = _overrideSorting;
      settings.SortingOrder = _sortingOrder;
      _windows.OpenFinishPopUp(FinishPopUpKind::WithAward, settings);
    } else {
      TournamentAwardsPopUpSettings settings = CreatSettingsForMultipleAchievements(currentTournament, medals);
      settings.Placement = _windows.TopScreenId();
      settings.OnClose = std::move(onClose);
      settings.OverrideSorting = _overrideSorting;
      settings.SortingOrder = _sortingOrder;
      _windows.OpenAwardsPopUp(std::move(settings));
    }
  } else {
    TournamentAwardPopUpSettings settings;
    settings.Tournament = tournament;
    settings.Placement = _windows.TopScreenId();
    settings.OnClose = [&lifecycle, tournament = base::Ref(tournament)] {
      lifecycle.OnNextTimePopUpClosed(tournament.Get());
    };
    settings.OverrideSorting = _overrideSorting;
    settings.SortingOrder = _sortingOrder;
    _windows.OpenFinishPopUp(FinishPopUpKind::NextTime, settings);
  }
  lifecycle.OnEventEndedPopUpShown();
  return true;
}

bool EventFinishedPopUpHandler::HasPopUpFor(const TournamentEvent& tournament) const {
  if (!tournament.IsFinished() || !tournament.IsCalibrated()) return false;
  // Trophies without an award picture are no medal to show, and no "next time" either.
  if (tournament.HasAchievements()) return !MedalsOf(tournament).empty();
  return NeedShowNextTimePopUp(tournament);
}

bool EventFinishedPopUpHandler::NeedShowNextTimePopUp(const TournamentEvent& tournament) const {
  if (tournament.ForceShowFinishPopUp) return true;
  const bool tookPart = tournament.Data().VisitedLeaderboards() || tournament.HasPoints();
  return tookPart && _root.Clock().ServerTimeStamp() <= tournament.FinishDate() + NextTimePopUpSkipInSeconds;
}

TournamentAwardsPopUpSettings EventFinishedPopUpHandler::CreatSettingsForMultipleAchievements(
    TournamentEvent& tournament, std::vector<std::uint32_t> medals) const {
  TournamentAwardsPopUpSettings settings;
  settings.Tournament = &tournament;
  settings.Medals = std::move(medals);
  settings.Pages = engine::CreateAsset<ui::SlidedPages>();
  const TournamentsBundleData* bundle = InstalledBundle(_root);
  for (std::size_t i = 0; i < settings.Medals.size(); ++i)
    settings.Pages->Pages.push_back(
        {.Id = static_cast<int>(i), .Page = bundle ? bundle->AwardPageTemplate : base::Ref<engine::Node>()});
  return settings;
}

NoInternetPopUpHandler::NoInternetPopUpHandler(TournamentsController& root, ITournamentsWindows& windows)
    : MessagePopUpHandler(
          root, windows,
          {"tournaments_no_internet_title", "tournaments_no_internet_description", "tournaments_no_internet_pop_up"}) {}

LeaderboardUpdateFailPopUpHandler::LeaderboardUpdateFailPopUpHandler(TournamentsController& root,
                                                                     ITournamentsWindows& windows)
    : MessagePopUpHandler(root, windows,
                          {"tournaments_no_internet_title", "tournaments_no_internet_description_leaderboards",
                           "tournaments_no_internet_pop_up"}) {}

SmthWrongPopUpHandler::SmthWrongPopUpHandler(TournamentsController& root, ITournamentsWindows& windows)
    : MessagePopUpHandler(root, windows,
                          {"tournaments_smth_wrong_popup_title", "tournaments_smth_wrong_popup_text",
                           "tournaments_issue_waiting_results", true}) {}

MessagePopUpHandler::MessagePopUpHandler(TournamentsController& root, ITournamentsWindows& windows, Texts texts)
    : PopUpTypeHandlerBase(root, windows), _texts(std::move(texts)) {}

bool MessagePopUpHandler::ProceedPopUp(TournamentEvent& /*currentTournament*/) {
  TournamentsController& root = _root;
  ITournamentsWindows& windows = _windows;
  using Stated = TournamentsTexts;
  ui::AlertPopupTexts texts{.titleKey = Stated::Key(_texts.titleKey),
                            .textKey = Stated::Key(_texts.textKey),
                            .screenId = _texts.screenId,
                            .okKey = Stated::Key("tournaments_ok"),
                            .contactKey = _texts.withSupport ? Stated::Key("tournaments_smth_wrong_popup_button") : ""};
  // The generic pop-up closes through its actions, which the UI controller's windows outlive.
  ui::AlertPopupActions actions{.onOk = [&root, &windows] { RequestClickSound(&root), windows.Back(); },
                                .onContact = [&root, &windows] { RequestClickSound(&root), windows.Back(); },
                                .openSupport =
                                    [&root] {
                                      if (const auto& support = root.Data().Zendesk) support->ShowHelpCenter(0);
                                    }};
  const auto kind = _texts.withSupport ? ui::AlertPopupKind::SomethingWrong : ui::AlertPopupKind::NoInternet;
  windows.OpenMessage(ui::BuildAlertPopup(kind, std::move(actions), texts, _overrideSorting, _sortingOrder));
  return true;
}

}  // namespace tessaly::tournaments
