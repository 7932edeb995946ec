#pragma once

#include <string>
#include <vector>

#include "events/ui/common_finish_popup_settings.h"
#include "events/ui/common_paged_popup_settings.h"
#include "support/ui/ui_test.h"

namespace tessaly::test {

/// The framework's popups in a windows manager, with settings that record what the popups call.
class EventsUiTest : public UiTest {
 public:
  EventsUiTest();

  /// Texts in the three languages of the gallery, picked by the current one.
  /// The text in the staged language, as an event's package writes it.
  static presentation::OutsideText Pick(const char* en, const char* de, const char* ar);

  events::CommonFinishPopupSettings FinishSettings();
  events::CommonRewardPopupSettings RewardSettings(int pages);
  events::CommonTutorialPopupSettings TutorialSettings(int pages);

  /// What the popups called, in order: "open", "closed", "pressed", "page 2", "click".
  std::vector<std::string> calls;

 private:
  void Fill(events::CommonPagedPopupSettingsBase& settings);
};

}  // namespace tessaly::test
