#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/guard.h"
#include "base/ref.h"
#include "events/processing/analytics/analytics_event_meta.h"
#include "platform/analytics/analytics_value.h"
#include "presentation/text_helpers/outside_text.h"

namespace tessaly::events {

class CommonFinishPopupContent;

/// What the finish popup shows, every text already translated by the caller from the event's package.
struct CommonFinishPopupSettings {
  /// The analytics screen and the window's id; none gives "events_finish_common".
  std::optional<std::string> ScreenId;
  presentation::OutsideText LocalizedTitle;
  presentation::OutsideText LocalizedText;
  presentation::OutsideText LocalizedButton;
  /// Shows the timer row with `LocalizedTimer`.
  bool AddTimerElapsed = false;
  presentation::OutsideText LocalizedTimer;
  base::Action OnOpen;
  base::Action OnClosed;
  base::Action OnButtonPressed;
  /// The event's own content, made inside the popup at each show.
  base::Ref<CommonFinishPopupContent> PopupContentTemplate;
  events::AnalyticsEventMeta AnalyticsEventMeta;
  std::uint32_t Segment = 0;
  std::optional<std::string> OpenPlacement;
  platform::AnalyticsParams Additions;
  bool IsOverrideSorting = false;
  int SortingIndex = 0;
};

}  // namespace tessaly::events
