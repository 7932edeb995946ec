#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/guard.h"
#include "base/ref.h"
#include "events/processing/analytics/analytics_event_meta.h"
#include "events/ui/common_pages_slider.h"
#include "events/ui/common_paging.h"
#include "platform/analytics/analytics_value.h"
#include "presentation/text_helpers/outside_text.h"

namespace tessaly::events {

class CommonRewardSliderPage;
class CommonTutorialSliderPage;

/// What the reward and the tutorial popups share of their settings; every text is already translated.
struct CommonPagedPopupSettingsBase {
  /// The analytics screen and the window's id; none gives the popup's own.
  std::optional<std::string> ScreenId;
  presentation::OutsideText LocalizedTitle;
  presentation::OutsideText LocalizedButtonNext;
  presentation::OutsideText LocalizedButtonDone;
  base::Action OnOpen;
  /// Every move to a page, the jump to the first one at the opening included.
  std::function<void(int)> OnPageChanged;
  base::Action OnClosed;
  base::Action SoundClick;
  GetSlideTranslation Translator;
  events::AnalyticsEventMeta AnalyticsEventMeta;
  std::uint32_t Segment = 0;
  platform::AnalyticsParams Additions;
  /// Held inside the pages.
  int StartIndex = 0;
  bool IsOverrideSorting = false;
  int SortingIndex = 0;
  /// Element i is page i's data; it may be shorter than the pages.
  std::vector<SpecificPageObject> SpecificPagesObjects;
  /// None gives "ge_screen".
  std::optional<std::string> OpenPlacement;
};

/// The open argument of a paged popup: page i is made from template i.
template <class Page>
struct CommonPagedPopupSettings : CommonPagedPopupSettingsBase {
  std::vector<base::Ref<Page>> PageTemplates;
};

using CommonRewardPopupSettings = CommonPagedPopupSettings<CommonRewardSliderPage>;
using CommonTutorialPopupSettings = CommonPagedPopupSettings<CommonTutorialSliderPage>;

}  // namespace tessaly::events
