#pragma once

#include <memory>
#include <string>
#include <vector>

#include "shell/features/dummy_facades.h"
#include "shell/windows/popups/dc_pop_up_provider.h"
#include "shell/windows/popups/events_core_popup_providers.h"
#include "shell/windows/popups/liveops_pop_up_provider.h"
#include "shell/windows/popups/tournaments_pop_up_provider.h"
#include "support/app/journey_test.h"
#include "ui/widgets/abstract_widget_controller.h"

namespace tessaly::core {
class ContextBase;
}

namespace tessaly::test {

/// A plain card on the result screen, which names itself after its data.
class SampleWidget final : public ui::AbstractWidgetController {
 public:
  int shows = 0;
  bool isSubscribed = false;

  base::Ref<engine::CanvasGroup> Group() const override;
  base::Ref<engine::Node> ContentParent() const override { return &GetNode(); }
  void Initialize(const std::any& data) override;
  void Subscribe() override { isSubscribed = true; }
  void Unsubscribe() override { isSubscribed = false; }
  void Show() override;
  void Hide() override { OnHide.Raise(); }
};

/// The features' side of their popups. Opening one only notes the feature's name.
struct SamplePopups final : shell::ITournamentsScreenPopupProvider, shell::IEventsPopupApi {
  struct LiveOps final : shell::IStartScreenPopupProvider {
    bool isDue = false;
    /// Set while its popup is open.
    base::Action close;

    bool IsNeedToShowPopup() const override { return isDue; }
    bool ShowPopup(base::Action closeCallback) override;
  };

  std::shared_ptr<shell::DcPopUpProvider> daily = std::make_shared<shell::DcPopUpProvider>();
  std::shared_ptr<LiveOps> liveOps = std::make_shared<LiveOps>();
  bool isTournamentDue = false;
  bool isEventDue = false;
  std::vector<std::string> opened;

  bool IsNeedToShowPopup() const override { return isTournamentDue; }
  bool TryShowPopup() override { return Take(isTournamentDue, "tournament"); }
  bool TryShowPopup(base::Action) override { return Take(isEventDue, "event"); }
  bool TryShowPopupOnWinScreen(base::Action) override { return Take(isEventDue, "event result"); }
  bool Take(bool& isDue, const char* name);
};

/// The application with samples where the timed features plug in: the daily tab, a banner, popups, and the widgets
/// "event_widget" and "tournament_widget".
class FeatureSamples : public JourneyTest {
 public:
  const std::shared_ptr<SamplePopups> popups = std::make_shared<SamplePopups>();
  std::vector<daily_challenge::ShowCalendarPlacement> calendarsOpened;

  void BootToMenuWithFeatures();

 private:
  std::shared_ptr<core::ContextBase> _samples;
};

}  // namespace tessaly::test
