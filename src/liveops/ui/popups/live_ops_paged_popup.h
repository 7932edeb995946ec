#pragma once

#include <cstdint>

#include "base/ref.h"
#include "liveops/ui/localization/live_ops_localization.h"
#include "ui/windows/abstract_window_view_controller.h"

namespace tessaly::engine {
class Button;
class Label;
}  // namespace tessaly::engine
namespace tessaly::ui {
class PageSnap;
}

namespace tessaly::liveops {

class LiveOpsController;
class LiveOpsMultiTextButtonTwoStates;

/// What the reward and the tutorial popups share: a title, pages that turn by drags, by their dots and by the main
/// button, which reads Next before the last page and Done on it, and a back key that pages backwards and never closes
/// the popup. A turn clicks, as a swipe does.
class LiveOpsPagedPopUpVc : public ui::AbstractWindowViewController {
 public:
  void Describe(base::Fields& fields) override;

  /// Next before the last page; on it, what the popup is for.
  void OnMainButton();
  std::int32_t PageCount() const { return _slidesCount; }
  std::int32_t CurrentSlideIndex() const { return _currentSlideIndex; }

 protected:
  void OnInit() override;
  void OnSubscribe() override;
  void OnUnsubscribe() override;
  void AfterHide() override;

  /// Once the viewer holds `count` pages of `pageWidth`: puts the pager on them, on page `first` held inside them, and
  /// sets the title to the live-ops text of `titleKey`; answers the height the title needs. With no page the button
  /// reads Done, for it can only end the popup.
  float ShowSlides(std::int32_t count, float pageWidth, std::int32_t first, LiveOpsLKeys titleKey);

  /// The main button on the last page.
  virtual void OnDone() = 0;
  /// Each time a page comes into place.
  virtual void OnPageShown(std::int32_t /*page*/) {}
  /// Empties the pages' viewer once the popup has gone.
  virtual void ClearPages() = 0;

  base::Ref<LiveOpsController> _controller;

 private:
  void OnMoved(int page, bool animated);
  void OnTurned(int page);

  base::Ref<engine::Label> _titleText;
  base::Ref<engine::Button> _button;
  base::Ref<LiveOpsMultiTextButtonTwoStates> _buttonText;
  /// Turns the pages: by drags, by its dots and by the button; a drag stops a turn between two pages.
  base::Ref<ui::PageSnap> _pageSnap;
  std::int32_t _slidesCount = 0;
  std::int32_t _currentSlideIndex = 0;
};

}  // namespace tessaly::liveops
