#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "base/ref.h"
#include "engine/drawing/material.h"
#include "engine/math/color.h"
#include "preparation_event/ui/screen/animations/event_preparation_new_items_animations.h"

namespace tessaly::preparation_event {

class EventPreparationScreenStrategyVip;

/// The VIP layout's presentation of new rewards, and its choice among a won reward's variants: after each gift's
/// flight the levels panel gives way to the item choice, the chosen variant pulses in the scene, and the select button
/// confirms it. The default variant can always be confirmed, a VIP one only in VIP mode. A reward counts as shown
/// when its choice is confirmed; until then the next showing opens the choice at once.
class EventPreparationScreenAnimationNewItemsVip final : public EventPreparationScreenAnimationNewItems {
 public:
  EventPreparationScreenAnimationNewItemsVip(EventPreparationScreenController& controller,
                                             EventPreparationScreenView& view,
                                             const EventPreparationScreenSettings& settings,
                                             SubControllerUi& uiController, SubControllerSounds& soundsController,
                                             AwardedLevels awardedLevelsInfoList,
                                             EventPreparationScreenStrategyVip& strategy);
  ~EventPreparationScreenAnimationNewItemsVip() override;

  void OnShow() override;
  void OnSubscribe() override;
  void OnHide() override;

  /// Reopens the choice of a reward won before.
  void OnLevelsPanelItemClick(int rewardIndex);
  /// The back key with the choice open.
  void OnBackClicked();
  void OnSelectItems(std::uint32_t itemsIndex);
  void OnGetVipClicked();
  void OnSelectClicked();

 protected:
  void AppendItemsAnimation(const IdList& hideItemIds, const IdList& showItemIds, const IdList& finalHideItemIds,
                            engine::Sequence& sequence) override;
  void OnAnimationComplete() override;

 private:
  void StartAnimation();
  engine::Sequence GetItemsPanelAnimation(bool isNewItem);
  Items ShowItems();
  void HighlightItems(const Items& items);
  void ConfigureItemsPanel(bool needSelectItem);
  void SubscribeItemsPanel();
  void ReportChoiceScreen() const;
  void SetVipControlsInteractable(bool interactable);
  bool CanConfirm(std::uint32_t itemsIndex) const;
  void StopHighlight(bool complete);

  EventPreparationScreenStrategyVip& _strategy;
  base::Ref<engine::Material> _selectedItemMaterial;
  engine::Color _selectionOverlayColor;
  engine::Color _selectionAdditionalColor;
  engine::Color _grayColor;
  engine::Color _clearWhite;
  std::optional<EventPreparationAwardedLevelInfo> _currentAwardedLevelInfo;
  std::optional<std::uint32_t> _currentItemsIndex;
  engine::Tween _selectedItemsSequence;
  /// The materials that the highlight took over, to give back when it ends.
  std::vector<std::pair<base::Ref<EventPreparationItem>, base::Ref<engine::Material>>> _highlighted;
};

}  // namespace tessaly::preparation_event
