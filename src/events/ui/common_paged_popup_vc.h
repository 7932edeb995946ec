#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "events/ui/common_event_core_popup_vc_base.h"
#include "events/ui/common_paged_popup_settings.h"
#include "events/ui/common_paging.h"
#include "events/ui/common_text_font_pair.h"
#include "ui/slides/next_done_pages_viewer.h"
#include "ui/windows/window_contracts.h"

namespace tessaly::engine {
class Canvas;
}

namespace tessaly::events {

class CommonPagedPopupScaler;
class CommonPagesSlider;

/// The label of the paged popups' main button: Next until the last page, Done on it.
using CommonRewardButtonStates = ui::PagesButtonState;
using CommonTutorialButtonStates = ui::PagesButtonState;
class CommonPagesPopupButton final : public CommonMultiTranslateButtonBase<ui::PagesButtonState> {};
using CommonRewardPopupButton = CommonPagesPopupButton;
using CommonTutorialPopupButton = CommonPagesPopupButton;

/// The machine that the reward and the tutorial popups share: pages made from the caller's templates on the kit's
/// Next/Done viewer, turned by drags, the dots, the button and the back key (which never closes), and closed by the
/// button on the last page. A popup opened with no page at all makes none, and its button reads Done and closes it.
class CommonPagedPopupVcBase : public CommonEventCorePopupVcBase {
 public:
  void Describe(base::Fields& fields) override;

  std::string ScreenId() const override;
  /// Animates the pages back to the current one, for bindings in a template.
  void ReturnToCurrentSlide();
  int CurrentSlideIndex() const;
  int SlidesCount() const;
  ui::NextDonePagesViewer& Viewer() const { return *_viewer; }

 protected:
  virtual std::string_view DefaultScreenId() const = 0;

  void OpenPaged(CommonPagedPopupSettingsBase settings, std::vector<base::Ref<engine::Node>> pages);
  void OnCreate() override;
  void ShowLogic(base::Action onComplete) override;
  void AfterHide() override;
  void OnSubscribe() override;
  void OnUnsubscribe() override;

 private:
  void OnPageChanged(int index);
  void OnPageTurned(int /*index*/);
  void OnButtonPressed(bool onLastPage);
  void OnFinished();
  void OnBackPressed();

  CommonTextFontPair _title;
  base::Ref<CommonPagesSlider> _slider;
  base::Ref<ui::NextDonePagesViewer> _viewer;
  base::Ref<CommonPagesPopupButton> _button;
  base::Ref<CommonPagedPopupScaler> _scaler;
  base::Ref<engine::Canvas> _canvas;

  std::optional<CommonPagedPopupSettingsBase> _settings;
  std::vector<base::Ref<engine::Node>> _pageTemplates;
};

/// A paged popup over pages of one class.
template <class Page>
class CommonPagedPopupVc : public CommonPagedPopupVcBase, public ui::IOpen<CommonPagedPopupSettings<Page>> {
 public:
  void Open(CommonPagedPopupSettings<Page> settings) override {
    std::vector<base::Ref<engine::Node>> pages;
    pages.reserve(settings.PageTemplates.size());
    for (const auto& page : settings.PageTemplates) pages.push_back(page ? &page->GetNode() : nullptr);
    OpenPaged(std::move(settings), std::move(pages));
  }
};

/// What the player won, one page an item (an award's picture, a counted reward). The dots and their room show only
/// for more than one page. "events/popups/reward" is its window.
class CommonRewardPopupVc final : public CommonPagedPopupVc<CommonRewardSliderPage> {
 public:
  static constexpr std::string_view kDefaultScreenId = "events_reward_common";

 protected:
  std::string_view DefaultScreenId() const override { return kDefaultScreenId; }
};

/// How an event works, one page a step. "events/popups/tutorial" is its window.
class CommonTutorialPopupVc final : public CommonPagedPopupVc<CommonTutorialSliderPage> {
 public:
  static constexpr std::string_view kDefaultScreenId = "events_tutorial_common";

 protected:
  std::string_view DefaultScreenId() const override { return kDefaultScreenId; }
};

}  // namespace tessaly::events
