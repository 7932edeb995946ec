#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/guard.h"
#include "base/ref.h"

namespace tessaly::events {
class CommonFinishPopupContent;
class CommonTutorialSliderPage;
}  // namespace tessaly::events

namespace tessaly::preparation_event {

class EventPreparationController;
class EventPreparationFieldSettings;
class EventPreparationFieldTabletSettings;
class EventPreparationItemsSettings;
class EventPreparationSpritesSettings;
class PreparationEvent;

/// What the event screen is opened with. The UI sub-controller builds it from the event's Resources package; the
/// assets live as long as the package is loaded, which the screen's unload step ends.
struct EventPreparationScreenSettings {
  /// The type controller of the run, through which the screen reaches the event's services.
  EventPreparationController* Controller = nullptr;
  std::shared_ptr<PreparationEvent> Event;
  base::Ref<EventPreparationFieldSettings> FieldSettings;
  /// None on phones.
  base::Ref<EventPreparationFieldTabletSettings> FieldTabletSettings;
  /// None without the VIP layout.
  base::Ref<EventPreparationItemsSettings> VipItemsSettings;
  base::Ref<EventPreparationSpritesSettings> IconsSettings;
  /// Of the items whose sprites come from groups; may be empty.
  std::vector<base::Ref<EventPreparationSpritesSettings>> ItemsSpritesSettings;
  base::Ref<events::CommonFinishPopupContent> FinishWinContent;
  std::vector<base::Ref<events::CommonTutorialSliderPage>> TutorialPages;
  bool IsOverrideSortingOrder = false;
  int SortingOrder = 0;
  bool IsOverrideParticlesSortingLayer = false;
  int ParticlesSortingLayer = 0;
  /// Which of the two new-items presentations the default strategy plays.
  bool IsNewAnimation = true;
  /// For analytics: where the screen was opened from.
  std::string Placement;
  /// Back returns to the win screen instead of the start screen.
  bool ReturnToWinScreen = false;
  /// After the window has unloaded.
  base::Action OnUnload;
};

}  // namespace tessaly::preparation_event
