#pragma once

#include <vector>

#include "base/ref.h"
#include "engine/drawing/material.h"
#include "engine/tween/tween.h"
#include "preparation_event/records/event_balance.h"
#include "preparation_event/ui/scene/event_preparation_items_container.h"
#include "preparation_event/ui/screen/animations/event_preparation_screen_animations.h"
#include "preparation_event/ui/screen/event_preparation_screen_helper.h"

namespace tessaly::preparation_event {

class EventPreparationGiftBoxAnimation;
class EventPreparationItem;
class SubControllerSounds;

/// Presents the rewards earned since the screen last showed rewards, one after another: a gift flies from the panel
/// into the scene, the reward's items appear, go or replace each other with highlights and particles, and the panel
/// moves on. The controls stay locked until the end, when a won event's finish popup opens. Each reward counts as
/// shown from the moment its presentation is built, so leaving halfway never plays it again.
class EventPreparationScreenAnimationNewItems : public EventPreparationScreenAnimationBase {
 public:
  using Items = std::vector<base::Ref<EventPreparationItem>>;
  using AwardedLevels = std::vector<EventPreparationAwardedLevelInfo>;

  static constexpr float kRewardPause = 0.5f;
  static constexpr float kItemStep = 5 / 60.0f;
  static constexpr float kReplaceDelay = 55 / 60.0f;
  static constexpr float kOpeningSoundAt = 28 / 60.0f;
  static constexpr float kScrollSeconds = 0.4f;

  EventPreparationScreenAnimationNewItems(EventPreparationScreenController& controller,
                                          EventPreparationScreenView& view,
                                          const EventPreparationScreenSettings& settings, SubControllerUi& uiController,
                                          SubControllerSounds& soundsController, AwardedLevels awardedLevelsInfoList);
  ~EventPreparationScreenAnimationNewItems() override;

  void OnShow() override;
  void OnSubscribe() override;
  void OnHide() override;
  /// The running presentation, for tests and benchmarks.
  const engine::Sequence& Animation() const { return _animation; }
  /// The copy of the panel's gift box that flies for every reward of the presentation, once made.
  const base::Ref<EventPreparationGiftBoxAnimation>& GiftBoxAnimation() const { return _giftBoxAnimation; }

 protected:
  /// Makes the one flying copy of the current panel item's gift box; false without an item, a box or its flight.
  bool InitGiftBox();
  virtual void AppendGiftAnimation(engine::Sequence& sequence);
  virtual void AppendItemsAnimation(const IdList& hideItemIds, const IdList& showItemIds,
                                    const IdList& finalHideItemIds, engine::Sequence& sequence);
  /// Takes the hidden and the cleared-away items off the field at the end of a reward's items step.
  void AppendFinalHide(float start, const EventPreparationItemsContainer::Ids& hideIds,
                       const EventPreparationItemsContainer::Ids& finalIds, engine::Sequence& sequence);
  void AppendScrollOrHideAnimation(int levelIndex, bool isLastAward, engine::Sequence& sequence);
  void AppendScrollAnimation(int levelIndex, bool isLastAward, bool isWin, engine::Sequence& sequence);
  static bool CheckHasLighting(const Items& items);
  virtual void OnAnimationComplete();
  /// Plays the sound when the event's resources hold it.
  void PlayIfPresent(std::string_view id) const;
  void OpenFinishPopupIfDue();

  SubControllerUi& _uiController;
  SubControllerSounds& _soundsController;
  AwardedLevels _awardedLevelsInfoList;
  base::Ref<EventPreparationGiftBoxAnimation> _giftBoxAnimation;
  engine::Sequence _animation;
  const engine::Shader* _shader = nullptr;
};

/// The older presentation: its own gift flight, trails that fly from the field to the items, and plain blinks.
class EventPreparationScreenAnimationNewItemsOld final : public EventPreparationScreenAnimationNewItems {
 public:
  using EventPreparationScreenAnimationNewItems::EventPreparationScreenAnimationNewItems;

 protected:
  void AppendGiftAnimation(engine::Sequence& sequence) override;
  void AppendItemsAnimation(const IdList& hideItemIds, const IdList& showItemIds, const IdList& finalHideItemIds,
                            engine::Sequence& sequence) override;

 private:
  engine::Sequence GetTrailTween(const Items& items);
};

/// The ids of a balance list, without the empty entries that a list from outside may hold.
EventPreparationItemsContainer::Ids ToContainerIds(const IdList& ids);

}  // namespace tessaly::preparation_event
