/*
 * Null objects for the daily challenge, live ops, tournaments and events facades, so that the
 * shell can call a switched-off feature without asking first. They hold no state: queries answer
 * false, `None` or a null pointer, and commands do nothing. Only the facade itself is sure to
 * exist; whatever it returns by reference or shared pointer has to be checked before use.
 */
#pragma once

#include "base/object.h"
#include "shell/features/i_daily_challenge_facade.h"
#include "shell/features/i_events_core_facade.h"
#include "shell/features/i_live_ops_facade.h"
#include "shell/features/i_tournaments_facade.h"

// What is bound for a feature that is switched off. Being plain objects, they count as ready as soon as they are bound.
namespace tessaly::shell {

class DummyDailyChallengeFacade : public base::Object, public IDailyChallengeFacade {
 public:
  bool IsEnabled() const override { return false; }
  // Adds no option, so the awards get nothing from a daily challenge that is off.
  awards::ActiveOptions AwardsOption() const override { return awards::ActiveOptions::None; }

  // Null, as are the sender, screens, config and template below; the null tells a caller that
  // there is nothing to talk to.
  base::Ref<daily_challenge::DailyChallengeController> DailyChallengeController() const override { return {}; }
  std::shared_ptr<IDailyLevelSender> DailyChallengeAppStateSender() const override { return {}; }
  std::shared_ptr<IDailyChallengeScreens> Screens() const override { return {}; }
  base::Ref<DailyChallengeFeatureConfig> FeatureConfig() const override { return {}; }
  base::Ref<engine::Node> DcBannerTemplate() const { return {}; }

  // False reports that no calendar opened. The two overloads below return nothing, so their
  // callers get no such sign.
  bool OpenCalendar(int /*year*/, int /*month*/) override { return false; }
  void OpenCalendar(daily_challenge::ShowCalendarPlacement) override {}
  void OpenCalendar(daily_challenge::ShowCalendarPlacement, base::DateTime) override {}

  // No provider means no pop-up to queue, and so nothing for the reset below to clear.
  std::shared_ptr<IPopUpProvider> TryCreatePopUpProvider() override { return {}; }
  void ResetPopUpProvider() override {}
};

class DummyLiveopsFacade : public base::Object, public ILiveOpsFacade {
 public:
  bool IsEnabled() const override { return false; }
  base::Ref<engine::Node> BannerTemplate() const override { return {}; }
  // A finished level has no receiver here, so a caller has to skip sending when this is null.
  std::shared_ptr<ILiveOpsLevelSender> AppStateSender() const override { return {}; }
  void OpenLiveOpsScreenFromWinScreen() override {}
};

class DummyTournamentsFacade : public base::Object, public ITournamentsFacade {
 public:
  bool IsEnabled() const override { return false; }
  // Stays false whatever the date, in step with the null pop-up provider below.
  bool HasActiveAndVisibleTournament() const override { return false; }
  std::shared_ptr<ITournamentsScreenPopupProvider> PopUpProvider() const override { return {}; }
  // Level results are dropped, not stored: a tournament facade bound later would not learn of them
  // from here.
  void OnLevelBeingStored(base::DateTime /*endedAt*/) override {}
  void OnLevelCompleted(int /*score*/, base::DateTime /*endedAt*/) override {}
};

class DummyEventsCoreFacade : public base::Object, public IEventsCoreFacade {
 public:
  bool IsEnabled() const override { return false; }

  std::shared_ptr<events::SubControllerPublicApi> PublicApi() const override { return {}; }
  base::Ref<EventsCoreFeatureConfig> FeatureConfig() const override { return {}; }
  std::shared_ptr<IEventsLevelSender> AppStateSender() const override { return {}; }

  // The request is ignored and false returned, so the caller still has to decide where the player
  // goes.
  bool OpenEventScreen(const EventPlayRequestPtr&, std::string_view /*placement*/) override { return false; }
  // The action passed in is never run, here or in the win-screen variant.
  std::shared_ptr<IPopUpProvider> TryCreatePopUpProvider(base::Action) override { return {}; }
  std::shared_ptr<IPopUpProvider> TryCreateWinScreenPopUpProvider(base::Action) override { return {}; }
  // Leaves the list as it was, so adapters that others have already added stay in it.
  void GetWidgetsAdapters(GameMode, std::vector<std::shared_ptr<IWinScreenWidgetAdapter>>&) override {}
};

}  // namespace tessaly::shell
