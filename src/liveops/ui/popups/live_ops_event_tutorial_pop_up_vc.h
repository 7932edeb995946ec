#pragma once

#include <string>
#include <vector>

#include "engine/scene/asset.h"
#include "liveops/core/live_ops_screen_placement.h"
#include "ui/windows/abstract_window_view_controller.h"
#include "ui/windows/window_contracts.h"

namespace tessaly::engine {
class Button;
class Label;
}  // namespace tessaly::engine
namespace tessaly::ui {
class PageSnap;
}

namespace tessaly::liveops {

class LiveOpsController;

/// One set of tutorial pages.
struct LiveOpsTutorialPagesVariant {
  std::vector<base::Ref<engine::Node>> Pages;

  void Describe(base::Fields& fields);
};

/// The event's tutorial pages, in the resource pack: variants of which one is shown.
class LiveOpsTutorialPages final : public engine::DataAsset {
 public:
  void Describe(base::Fields& fields) override;

  std::int32_t GetPagesCount() const { return std::int32_t(GetPages().size()); }
  const std::vector<base::Ref<engine::Node>>& GetPages() const;
  void SetVariant(std::int32_t variant) { _variant = variant; }

 private:
  std::vector<LiveOpsTutorialPagesVariant> Variants;
  std::int32_t _variant = 0;
};

/// How the event is played, page by page, opened on the first visit and from the info button. Each page seen for the
/// first time is an onboarding step; the last page's button leads back to the event's screen.
class LiveOpsEventTutorialPopUpVc final : public ui::AbstractWindowViewController,
                                          public ui::IOpen<EventScreenSettings> {
 public:
  void Describe(base::Fields& fields) override;

  std::string ScreenId() const override { return "event_tutorial_popup"; }
  void Open(EventScreenSettings settings) override;
  void OnButton();
  std::int32_t PageCount() const { return std::int32_t(_pageNodes.size()); }

 private:
  void OnInit() override;
  void OnSubscribe() override;
  void OnUnsubscribe() override;
  void ShowLogic(base::Action onComplete) override;

  void OnMoved(int page, bool animated);
  void SendOnBoardingStep(const std::string& step);

  base::Ref<engine::Label> _titleText;
  base::Ref<engine::Button> _button;
  base::Ref<engine::Label> _buttonText;
  base::Ref<ui::PageSnap> _pageSnap;
  base::Ref<engine::Node> _pages;
  base::Ref<LiveOpsTutorialPages> _tutorialPages;
  base::Ref<LiveOpsController> _controller;
  EventScreenSettings _uiScreenSettings;
  bool _isTutorialCompleted = false;
  std::vector<base::Ref<engine::Node>> _pageNodes;
};

}  // namespace tessaly::liveops
