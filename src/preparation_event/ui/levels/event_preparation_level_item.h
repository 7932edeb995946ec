#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "base/ref.h"
#include "engine/drawing/image.h"
#include "engine/scene/component.h"
#include "engine/text/label.h"
#include "engine/tween/tween.h"
#include "engine/widgets/button.h"
#include "preparation_event/ui/screen/event_preparation_level_data.h"

namespace tessaly::events {
class CommonEventsGiftBox;
class CommonEventsThemedColorList;
class SubControllerThemes;
}  // namespace tessaly::events

namespace tessaly::preparation_event {

class EventPreparationLevelItemTransition;
class RadialProgressBar;

/// The graphics that make up a levels-panel item's look in one state; a graphic may serve several states.
struct EventPreparationLevelItemStateData {
  EventPreparationLevelState State = EventPreparationLevelState::Locked;
  std::vector<base::Ref<engine::Graphic>> Graphics;

  void Describe(base::Fields& fields);
};

/// One reward of the levels panel: its number, its radial progress, its gift box and icons, and the graphics of its
/// state. The data is shared and never changed, so an item knows by identity whether it shows it already.
class EventPreparationLevelItem final : public engine::Component {
 public:
  using Data = std::shared_ptr<const EventPreparationLevelData>;

  void Describe(base::Fields& fields) override;

  engine::Node& Rect() const { return GetNode(); }
  engine::Button& Button() const { return *_button; }
  events::CommonEventsGiftBox* GiftBox() const { return _giftBox.Get(); }
  const Data& GetData() const { return _levelData; }
  void SetData(Data data) { _levelData = std::move(data); }
  /// The small background while it is shown, otherwise the big one; null when either is missing.
  engine::Node* BackgroundRect() const;
  bool IsStarted() const { return _isStarted; }

  /// The index of the item in the panel.
  int Position = 0;

  /// The colour list takes `themes`' colours of the event at the first call only.
  void Configure(std::uint32_t eventId, Data levelData, const std::shared_ptr<events::SubControllerThemes>& themes);
  /// The whole item's taps; an item keeps the handler it was first given.
  void Subscribe(std::function<void(EventPreparationLevelItem&)> onClick);
  /// Redraws when the data is not the data last shown, unless a state animation runs.
  void UpdateView();
  void UpdateViewForce();
  /// Cross-fades from the state last shown to the data's.
  void UpdateViewWithAnimation();
  void UpdateProgress();
  void UpdateGiftScale(float scale);
  /// None when there is no progress to show.
  std::optional<engine::Tween> GetChangeProgressSequence();
  engine::Tween GetShowGiftSequence();
  /// Ends the state animation at its end.
  void StopAnimation();

 protected:
  void Start() override;
  void OnDestroy() override { StopAnimation(); }

 private:
  void SetTextAndIcons();

  base::Ref<events::CommonEventsThemedColorList> _commonEventsThemedColorList;
  base::Ref<engine::Label> _number;
  base::Ref<RadialProgressBar> _radialProgressBar;
  base::Ref<events::CommonEventsGiftBox> _giftBox;
  base::Ref<engine::Image> _bigIcon;
  base::Ref<engine::Image> _smallIcon;
  base::Ref<engine::Node> _bigBackgroundRect;
  base::Ref<engine::Node> _smallBackgroundRect;
  std::vector<EventPreparationLevelItemStateData> _statesData;
  base::Ref<EventPreparationLevelItemTransition> _additionalTransition;
  base::Ref<engine::Button> _button;

  bool _isStarted = false;
  bool _isSubscribed = false;
  Data _levelData;
  Data _lastLevelData;
  engine::Sequence _sequence;
};

}  // namespace tessaly::preparation_event
