/*
 * Leads a player through choosing an item variant for awarded levels: a gift animation, a panel of
 * variants with the shown items pulsing, then confirmation and the return of the levels panel.
 * _currentAwardedLevelInfo and _currentItemsIndex hold the reward and variant in hand, and most
 * methods do nothing without them. Confirming one award starts the next in the list, until
 * OnAnimationComplete ends the run. The SkipEventScreenAnimation flag in the event data marks a
 * choice still open, so a new showing returns straight to it. Sequences are built first and played
 * later, so direct calls in the builders take effect before the callbacks they queue.
 */
#include "preparation_event/ui/screen/animations/event_preparation_vip_new_items_animation.h"

#include "engine/scene/node.h"
#include "engine/tween/tweens.h"
#include "events/processing/analytics/events_core_analytics.h"
#include "preparation_event/analytics/event_preparation_analytics.h"
#include "preparation_event/event/preparation_event.h"
#include "preparation_event/settings/sprites_settings.h"
#include "preparation_event/sub_controllers/event_preparation_sub_controller_ui.h"
#include "preparation_event/sub_controllers/sub_controller_sounds.h"
#include "preparation_event/ui/levels/event_preparation_levels_panel.h"
#include "preparation_event/ui/scene/complex_particle_system.h"
#include "preparation_event/ui/scene/effects_helper.h"
#include "preparation_event/ui/scene/event_preparation_field.h"
#include "preparation_event/ui/scene/event_preparation_item.h"
#include "preparation_event/ui/scene/item_animations.h"
#include "preparation_event/ui/scene/particle_systems_container.h"
#include "preparation_event/ui/screen/event_preparation_items_panel.h"
#include "preparation_event/ui/screen/event_preparation_screen_controller.h"
#include "preparation_event/ui/screen/event_preparation_screen_vip_ui.h"
#include "preparation_event/ui/screen/event_progress.h"
#include "preparation_event/ui/screen/strategies/event_preparation_screen_strategies.h"
#include "preparation_event/ui/widgets/button_with_themed_selection_states.h"

namespace tessaly::preparation_event {
namespace {

namespace Tweens = engine::Tweens;
using Effect = EventPreparationParticleSystemsContainer::Effect;
using LevelState = EventPreparationLevelState;

constexpr std::string_view kChoiceScreen = "g_event_object_installation";
// Length of one direction of the pulse; there and back takes 1 second.
constexpr float kPulseSeconds = 0.5f;
// This and the next three durations are sixtieths of a second. One item takes 10 + 25 + 10 = 45
// sixtieths, or 0.75 s, and each following item starts 5 sixtieths later.
constexpr float kItemStep = 5 / 60.0f;
constexpr float kGrow = 10 / 60.0f;
constexpr float kShrink = 25 / 60.0f;
constexpr float kIconPause = 28 / 60.0f;
constexpr auto kResources = static_cast<std::uint32_t>(events::EventPackageType::Resources);

}  // namespace

EventPreparationScreenAnimationNewItemsVip::EventPreparationScreenAnimationNewItemsVip(
    EventPreparationScreenController& controller, EventPreparationScreenView& view,
    const EventPreparationScreenSettings& settings, SubControllerUi& uiController,
    SubControllerSounds& soundsController, AwardedLevels awardedLevelsInfoList,
    EventPreparationScreenStrategyVip& strategy)
    : EventPreparationScreenAnimationNewItems(controller, view, settings, uiController, soundsController,
                                              std::move(awardedLevelsInfoList)),
      _strategy(strategy),
      _grayColor(engine::Color32{128, 128, 128, 255}.ToColor()),
      _clearWhite(engine::Color32{255, 255, 255, 0}.ToColor()) {
  // The material is copied because its shader and colours are changed here and during the pulse,
  // and the container's own one must stay as it is. If the container has no material,
  // HighlightItems does nothing.
  if (const auto* container = _view.VipUiContainer()) {
    if (container->SelectedItemMaterial()) {
      _selectedItemMaterial = container->SelectedItemMaterial()->Copy();
      _selectedItemMaterial->SetShader(_shader);
    }
    _selectionOverlayColor = container->SelectedItemOverlayColor();
    _selectionAdditionalColor = container->SelectedItemAdditionalColor();
  }
}

// The pulse is looped with -1 and has no end of its own, so it is stopped here.
EventPreparationScreenAnimationNewItemsVip::~EventPreparationScreenAnimationNewItemsVip() {
  StopHighlight(false);
}

// Gives null when there is no VIP container or it has no items panel, so callers test the result.
EventPreparationItemsPanel* ItemsPanelOf(const EventPreparationScreenView& view) {
  const auto* container = view.VipUiContainer();
  return container ? container->ItemsPanel() : nullptr;
}

// Covers the help and VIP buttons only. The action button is locked separately, in OnShow and
// OnLevelsPanelItemClick.
void EventPreparationScreenAnimationNewItemsVip::SetVipControlsInteractable(bool interactable) {
  _view.HelpButton().SetInteractable(interactable);
  if (auto* container = _view.VipUiContainer(); container && container->GetVipButton()) {
    container->GetVipButton()->SetInteractable(interactable);
  }
}

// Variant 0 is open to everyone, any other needs VIP: index 2 gives false without VIP and true
// with it.
bool EventPreparationScreenAnimationNewItemsVip::CanConfirm(std::uint32_t itemsIndex) const {
  return itemsIndex == 0 || _event.IsVip();
}

void EventPreparationScreenAnimationNewItemsVip::ReportChoiceScreen() const {
  events::EventsCoreAnalytics::Screen(_event.AnalyticsMeta(), kChoiceScreen, _controller.ScreenId(),
                                      _event.EventData().ContentSegment());
}

void EventPreparationScreenAnimationNewItemsVip::OnShow() {
  EventPreparationLevelsPanel& panel = _view.LevelsPanel();
  ConfigurePanel(true, true);
  panel.ForceScrollToIndex(_levelsPanelIndex);
  panel.ScrollView().SetEnabled(false);
  _view.ActionButton().SetInteractable(false);
  panel.SetItemsInteractable(false);
  EventPreparationItemsPanel* items = ItemsPanelOf(_view);
  // The flag is set once the gift has played and cleared on confirmation, so finding it here means
  // the player left with the choice open. The choice is rebuilt at once, without gift or tweens.
  if (_event.EventData().Flag(PreparationEventFlags::SkipEventScreenAnimation) && !_awardedLevelsInfoList.empty() &&
      items) {
    _currentAwardedLevelInfo = _awardedLevelsInfoList.front();
    items->GetNode().SetActive(true);
    // Must come first: it loads _currentItemsIndex, which ShowItems needs, and it drops
    // subscriptions, so subscribing earlier would be undone.
    ConfigureItemsPanel(true);
    SubscribeItemsPanel();
    panel.GetNode().SetActive(false);
    HighlightItems(ShowItems());
    ReportChoiceScreen();
    return;
  }
  // Stays locked until the callback in StartAnimation, after the gift, releases these controls.
  SetVipControlsInteractable(false);
  if (items) items->GetNode().SetActive(false);
}

void EventPreparationScreenAnimationNewItemsVip::OnSubscribe() {
  // With the flag clear, the first award starts from its gift. Otherwise only the buttons are set
  // again, from the chosen variant and the VIP state at this moment; with no variant loaded, VIP
  // alone decides.
  if (!_event.EventData().Flag(PreparationEventFlags::SkipEventScreenAnimation) && !_awardedLevelsInfoList.empty()) {
    _currentAwardedLevelInfo = _awardedLevelsInfoList.front();
    StartAnimation();
    return;
  }
  if (EventPreparationItemsPanel* items = ItemsPanelOf(_view)) {
    items->SetButtons((_currentItemsIndex && *_currentItemsIndex == 0) || _event.IsVip());
  }
}

void EventPreparationScreenAnimationNewItemsVip::OnHide() {
  EventPreparationScreenAnimationNewItems::OnHide();
  StopHighlight(false);
}

// Expects _currentAwardedLevelInfo to be set by the caller. If the gift box cannot be set up,
// nothing is started and the running animation is left alone.
void EventPreparationScreenAnimationNewItemsVip::StartAnimation() {
  if (!InitGiftBox()) return;
  _animation.Kill();
  _animation = engine::Sequence(*this);
  _animation.Wait(kRewardPause);
  AppendGiftAnimation(_animation);
  // Set after the gift and before the panel of variants, so a player who leaves while choosing
  // does not see the gift again for this reward.
  _animation.Call([this] {
    SetVipControlsInteractable(true);
    _event.EventData().SetFlag(PreparationEventFlags::SkipEventScreenAnimation, true);
  });
  _animation.Append(GetItemsPanelAnimation(true));
}

// isNewItem is true after a gift and false when an earlier reward is reopened. Configuring the
// panel and showing the items happen during this call; only the tweens and callbacks wait for
// their turn in the sequence.
engine::Sequence EventPreparationScreenAnimationNewItemsVip::GetItemsPanelAnimation(bool isNewItem) {
  EventPreparationItemsPanel* items = ItemsPanelOf(_view);
  engine::Sequence sequence(*this);
  if (!items) return sequence;
  // A new reward starts with nothing marked and gets its selection from a tween below; a reopened
  // one is marked at once.
  ConfigureItemsPanel(!isNewItem);
  sequence.Call([this] { ReportChoiceScreen(); });
  sequence.Append(_view.LevelsPanel().GetHideTween());
  sequence.Join(items->GetShowTween());
  if (isNewItem) {
    sequence.Join(items->GetShowIconsTween(_view.Field().Rect()));
    const int selected = _currentItemsIndex ? static_cast<int>(*_currentItemsIndex) : -1;
    if (auto select = items->GetSelectItemsTween(selected)) sequence.Append(*select);
  }
  const Items shown = ShowItems();
  // Clicks are accepted only from here on, after the tweens above. The list is captured by value,
  // so the highlight goes to the same items that were shown while building.
  sequence.Call([this, shown] {
    SubscribeItemsPanel();
    HighlightItems(shown);
  });
  if (_currentAwardedLevelInfo && _currentAwardedLevelInfo->IsNew) {
    for (const auto& item : shown) {
      if (!item || !item->Animation()) continue;
      // Applied at once, because ShowItems has already put the items on the field; they stay
      // invisible until their show tween runs.
      item->SetAlpha(0);
      sequence.Join(item->Animation()->GetSimpleShowTween());
    }
  }
  return sequence;
}

// Loads the stored variant of the current reward into _currentItemsIndex, even when nothing is to
// be marked. With stored variant 2 and needSelectItem false, the panel gets -1 but the index is 2.
void EventPreparationScreenAnimationNewItemsVip::ConfigureItemsPanel(bool needSelectItem) {
  EventPreparationItemsPanel* items = ItemsPanelOf(_view);
  if (!items || !_currentAwardedLevelInfo) return;
  _currentItemsIndex =
      _event.EventData().GetVipModeItemsIndex(static_cast<std::uint32_t>(_currentAwardedLevelInfo->RewardIndex));
  std::vector<base::Ref<engine::Sprite>> icons;
  if (_settings.IconsSettings)
    icons = _settings.IconsSettings->GetSprites(_currentAwardedLevelInfo->LevelBalance->GetIconsIds());
  items->Configure(icons, needSelectItem ? static_cast<int>(*_currentItemsIndex) : -1);
  items->SetButtons(CanConfirm(*_currentItemsIndex));
  // Leaves the panel deaf to clicks, so each caller has to run SubscribeItemsPanel when it is
  // ready for them.
  items->Unsubscribe();
}

void EventPreparationScreenAnimationNewItemsVip::SubscribeItemsPanel() {
  if (EventPreparationItemsPanel* items = ItemsPanelOf(_view)) {
    items->Subscribe(base::Guard(this, &EventPreparationScreenAnimationNewItemsVip::OnSelectItems),
                     base::Guard(this, &EventPreparationScreenAnimationNewItemsVip::OnGetVipClicked),
                     base::Guard(this, &EventPreparationScreenAnimationNewItemsVip::OnSelectClicked));
  }
}

// Gives an empty list until both the reward and its variant are known. The sorting order is
// corrected after showing, when the new items are in place.
EventPreparationScreenAnimationNewItems::Items EventPreparationScreenAnimationNewItemsVip::ShowItems() {
  if (!_currentItemsIndex || !_currentAwardedLevelInfo) return {};
  EventPreparationItemsContainer& container = _view.ItemsContainer();
  Items items = container.ShowItems(_currentAwardedLevelInfo->LevelBalance->GetShowItemsIds(*_currentItemsIndex));
  container.FixSortingOrder();
  return items;
}

// The handle is replaced with an empty one, so later calls do not act on the killed sequence.
// Confirming and backing out pass true; replacing, hiding and destruction pass false.
void EventPreparationScreenAnimationNewItemsVip::StopHighlight(bool complete) {
  _selectedItemsSequence.Kill(complete);
  _selectedItemsSequence = {};
}

// Puts one shared material on the given items, so a single colour tween makes them pulse in step.
// The earlier highlight is stopped before materials are saved: an item still wearing the shared
// one would have it recorded as its own.
void EventPreparationScreenAnimationNewItemsVip::HighlightItems(const Items& items) {
  if (!_selectedItemMaterial) return;
  StopHighlight(false);
  for (const auto& item : items) {
    if (!item) continue;
    _highlighted.emplace_back(item, item->Material());
    item->SetMaterial(_selectedItemMaterial);
  }
  // The loop starts and ends on this same colour, so repeats join without a jump.
  EventPreparationEffectsHelper::SetColor(_selectedItemMaterial, _grayColor, _clearWhite, LightingOverlayType::Overlay);
  engine::Sequence pulse(*this);
  if (auto there = EventPreparationEffectsHelper::GetColorTween(_selectedItemMaterial, _selectionOverlayColor,
                                                                _selectionAdditionalColor, LightingOverlayType::Overlay,
                                                                kPulseSeconds, engine::Ease::Linear)) {
    pulse.Append(*there);
  }
  if (auto back = EventPreparationEffectsHelper::GetColorTween(_selectedItemMaterial, _grayColor, _clearWhite,
                                                               LightingOverlayType::Overlay, kPulseSeconds,
                                                               engine::Ease::Linear)) {
    pulse.Append(*back);
  }
  // On ending, each item that still exists gets back the material saved for it, and the list is
  // emptied for the next highlight.
  _selectedItemsSequence = pulse.Looped(-1).OnEnd(*this, [this] {
    for (const auto& [item, material] : _highlighted) {
      if (item) item->SetMaterial(material);
    }
    _highlighted.clear();
  });
}

// Switches the previewed variant. A click on the variant already shown plays the sound and changes
// nothing else.
void EventPreparationScreenAnimationNewItemsVip::OnSelectItems(std::uint32_t itemsIndex) {
  _soundsController.PlayClickSound(_event.EventId());
  if (_currentItemsIndex && *_currentItemsIndex == itemsIndex) return;
  if (!_currentAwardedLevelInfo) return;
  const auto rewardIndex = static_cast<std::uint32_t>(_currentAwardedLevelInfo->RewardIndex);
  // A new reward stores each pick at once, so a later showing reopens on it. For an earlier reward
  // the stored variant changes only on confirmation, which lets OnBackClicked restore it.
  if (_currentAwardedLevelInfo->IsNew) _event.EventData().SetVipModeItemsIndex(rewardIndex, itemsIndex);
  if (EventPreparationItemsPanel* items = ItemsPanelOf(_view)) items->SetButtons(CanConfirm(itemsIndex));
  // Must run before the index is replaced, as it hides the old variant. Going from 0 to 2 hides
  // the items of 0 here, and ShowItems below then shows those of 2.
  if (_currentItemsIndex) {
    _view.ItemsContainer().HideItems(_currentAwardedLevelInfo->LevelBalance->GetShowItemsIds(*_currentItemsIndex));
  }
  _currentItemsIndex = itemsIndex;
  HighlightItems(ShowItems());
}

void EventPreparationScreenAnimationNewItemsVip::OnGetVipClicked() {
  EventPreparationAnalytics::GetVipAccessAction(_event.AnalyticsMeta(), _controller.ScreenId(),
                                                _event.EventData().ContentSegment());
  _soundsController.PlayClickSound(_event.EventId());
}

void EventPreparationScreenAnimationNewItemsVip::OnSelectClicked() {
  if (!_currentItemsIndex || !_currentAwardedLevelInfo) return;
  _soundsController.PlayClickSound(_event.EventId());
  // Copies, because the callbacks below run later and the members may by then refer to another
  // reward.
  const EventPreparationAwardedLevelInfo info = *_currentAwardedLevelInfo;
  const std::uint32_t chosen = *_currentItemsIndex;
  EventDataController& data = _event.EventData();
  data.SetVipModeItemsIndex(static_cast<std::uint32_t>(info.RewardIndex), chosen);
  // The mark only moves forward: with 5 stored, confirming level 3 leaves 5, while with 2 stored
  // it becomes 3.
  if (_event.LastAwardedLevelIndex() < info.LevelIndex) _event.SetLastAwardedLevel(info.LevelIndex);
  // The choice is closed, so the next showing starts with a gift again if an award is waiting.
  data.SetFlag(PreparationEventFlags::SkipEventScreenAnimation, false);
  SetVipControlsInteractable(false);
  EventPreparationItemsPanel* items = ItemsPanelOf(_view);
  // Prevents a second confirmation or another pick while the closing animation plays.
  if (items) items->Unsubscribe();
  const std::vector<std::string> ids = info.LevelBalance->GetShowItemsIds(chosen);
  IdList showIds = std::vector<std::optional<std::string>>(ids.begin(), ids.end());
  std::string joined;
  for (const std::string& id : ids) joined += (joined.empty() ? "" : ",") + id;
  EventPreparationAnalytics::ObjectSet(_event.AnalyticsMeta(), chosen != 0, joined);

  _animation.Kill();
  _animation = engine::Sequence(*this);
  AppendItemsAnimation(std::nullopt, showIds, std::nullopt, _animation);
  // Comes after the placement, which still animates the shared material; only then do the items
  // get their own materials back.
  _animation.Call([this] { StopHighlight(true); });
  EventPreparationLevelsPanel& panel = _view.LevelsPanel();
  if (items) _animation.Append(items->GetHideTween());
  _animation.Append(panel.GetShowTween());

  // An earlier reward changes only its items, not the progress, so the panel is refreshed without
  // resetting its scroll and the run ends.
  if (!info.IsNew) {
    SetPanelData(CurrentPanel(_settings));
    ConfigurePanel(false, false);
    _animation.Call([this] { OnAnimationComplete(); });
    return;
  }
  // Taken now, while _levelsPanelIndex still points at the rewarded level; a callback below moves
  // the index on. The shared pointer lets the callbacks use one common reference, which is also
  // replaced there.
  auto item = std::make_shared<base::Ref<EventPreparationLevelItem>>(panel.GetItem(_levelsPanelIndex));
  // Emptied before the panel is shown again, so that the icon can appear with an animation
  // afterwards.
  if (*item && (*item)->GetData()) {
    (*item)->SetData(std::make_shared<const EventPreparationLevelData>(
        (*item)->GetData()->CopyAndChange(LevelState::CurrentEmpty, nullptr)));
    (*item)->UpdateView();
  }
  _animation.Call([this, item, info, chosen] {
    if (!*item || !(*item)->GetData()) return;
    const auto icon = _settings.IconsSettings ? _settings.IconsSettings->GetSprite(info.LevelBalance->GetIconId(chosen))
                                              : base::Ref<engine::Sprite>();
    (*item)->SetData(std::make_shared<const EventPreparationLevelData>(
        (*item)->GetData()->CopyAndChange(chosen != 0 ? LevelState::CurrentIconCrown : LevelState::CurrentIcon, icon)));
    (*item)->UpdateViewWithAnimation();
  });
  _animation.Wait(kIconPause);
  // After the last level of a won event there is no next level to move to, so the scroll is left
  // out.
  if (!(info.IsLast && data.Flag(PreparationEventFlags::IsWin))) {
    _animation.Call([this, item, chosen, &panel] {
      if (*item && (*item)->GetData()) {
        (*item)->SetData(std::make_shared<const EventPreparationLevelData>((*item)->GetData()->CopyAndChange(
            chosen != 0 ? LevelState::CompletedVipCrown : LevelState::CompletedVip, nullptr)));
      }
      // Moves _levelsPanelIndex to the current level, so the lookup that follows finds a different
      // cell from the one in item.
      SetPanelData(CurrentPanel(_settings));
      const base::Ref<EventPreparationLevelItem> next = panel.GetItem(_levelsPanelIndex);
      if (next && next->GetData()) {
        next->SetData(std::make_shared<const EventPreparationLevelData>(
            next->GetData()->CopyAndChange(LevelState::CurrentEmpty, nullptr)));
      }
      panel.RunScrollToAnimation(_levelsPanelIndex, kScrollSeconds);
      if (*item) (*item)->UpdateViewWithAnimation();
      if (next) next->UpdateViewWithAnimation();
      *item = next;
    });
    // The scroll started inside the callback is not part of this sequence, so an equal wait keeps
    // the next step from overtaking it.
    _animation.Wait(kScrollSeconds);
    _animation.Call([this, &panel] { panel.UpdateLevelsDataWithAnimation(_levelsPanelData); });
    _animation.Wait(kIconPause);
  }
  _animation.Call([this, info] {
    // Looks up the confirmed level in the award list and takes the one after it. With awards for
    // levels 3 and 4, confirming 3 starts the gift for 4; confirming 4, or a level not in the
    // list, finishes the run.
    const auto current = std::ranges::find_if(
        _awardedLevelsInfoList, [&info](const auto& candidate) { return candidate.LevelIndex == info.LevelIndex; });
    if (current != _awardedLevelsInfoList.end() && std::next(current) != _awardedLevelsInfoList.end()) {
      _currentAwardedLevelInfo = *std::next(current);
      // Kills the sequence that is running this callback and builds a new one, so nothing is done
      // after it but return.
      StartAnimation();
      return;
    }
    _uiController.TryOpenVipFinishWinPopup(_event);
    OnAnimationComplete();
  });
}

// Animates the placement of the confirmed items. The two hide lists are ignored, since
// OnSelectItems has already hidden the previous variant. Without ids, nothing is added to the
// sequence.
void EventPreparationScreenAnimationNewItemsVip::AppendItemsAnimation(const IdList& /*hideItemIds*/,
                                                                      const IdList& showItemIds,
                                                                      const IdList& /*finalHideItemIds*/,
                                                                      engine::Sequence& sequence) {
  const auto ids = ToContainerIds(showItemIds);
  if (!ids || ids->empty()) return;
  const Items items = _view.ItemsContainer().ShowItems(ids);
  const std::vector<Effect> effects = _view.ParticleSystemsContainer().GetNewItemsParticleSystems(items);
  // The pulse is paused because the tweens below drive the colours of the same material.
  sequence.Call([this] {
    _soundsController.PlaySound(_event.EventId(), kResources, "um_ev_preparation_item_placement");
    _selectedItemsSequence.Pause();
  });
  engine::Sequence placement(*this);
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (!items[i]) continue;
    // Starts are staggered. Item 2 begins at 10/60 s, peaks at 20/60, is smallest at 45/60, when
    // its effect plays, and is back to scale 1 at 55/60.
    const float at = i * kItemStep;
    const auto [grow, shrink] = items[i]->GetScalesForAnimations();
    engine::Node& picture = items[i]->Image().GetNode();
    placement.Insert(at, Tweens::Scale(picture, grow, kGrow));
    placement.Insert(at + kGrow, Tweens::Scale(picture, shrink, kShrink));
    placement.Insert(at + kGrow + kShrink, Tweens::Scale(picture, 1, kGrow));
    // There may be fewer effects than items; an item without one gets an empty effect, which the
    // callback skips.
    const Effect effect = i < effects.size() ? effects[i] : Effect();
    placement.CallAt(at + kGrow + kShrink, [effect] {
      if (effect) effect->Play();
    });
  }
  sequence.Append(placement);
  if (auto peak = EventPreparationEffectsHelper::GetColorTween(_selectedItemMaterial, _selectionOverlayColor,
                                                               _selectionAdditionalColor, LightingOverlayType::Overlay,
                                                               kPulseSeconds, engine::Ease::Linear)) {
    // Position 0 is the start of the whole sequence passed in, not of the placement. The two match
    // because OnSelectClicked passes a sequence with nothing in it yet.
    sequence.Insert(0, *peak);
  }
  if (auto rest = EventPreparationEffectsHelper::GetColorTween(_selectedItemMaterial, _grayColor, _clearWhite,
                                                               LightingOverlayType::Overlay, kPulseSeconds,
                                                               engine::Ease::Linear)) {
    sequence.Append(*rest);
  }
}

// Reopens the choice for a reward picked on the levels panel. If no award information is found for
// it, the run goes straight to OnAnimationComplete, the same exit as after an animation.
void EventPreparationScreenAnimationNewItemsVip::OnLevelsPanelItemClick(int rewardIndex) {
  EventPreparationLevelsPanel& panel = _view.LevelsPanel();
  panel.ScrollView().SetEnabled(false);
  panel.SetItemsInteractable(false);
  _view.ActionButton().SetInteractable(false);
  _currentAwardedLevelInfo = EventPreparationScreenHelper::GetAwardedLevelInfo(ProgressOf(_event), rewardIndex);
  if (!_currentAwardedLevelInfo) {
    OnAnimationComplete();
    return;
  }
  _animation.Kill();
  _animation = GetItemsPanelAnimation(false);
}

void EventPreparationScreenAnimationNewItemsVip::OnBackClicked() {
  events::EventsCoreAnalytics::ScreenAction(_event.AnalyticsMeta(), kChoiceScreen,
                                            events::EventsCoreAnalytics::ScreenActionType::back,
                                            _event.EventData().ContentSegment());
  if (!_currentAwardedLevelInfo) return;
  const auto rewardIndex = static_cast<std::uint32_t>(_currentAwardedLevelInfo->RewardIndex);
  if (_currentAwardedLevelInfo->IsNew) {
    // Backing out of a new reward confirms its default variant.
    _event.EventData().SetVipModeItemsIndex(rewardIndex, 0);
    // Shows variant 0 if another one was being previewed; OnSelectClicked then confirms it like an
    // ordinary choice.
    OnSelectItems(0);
    OnSelectClicked();
    return;
  }
  _soundsController.PlayClickSound(_event.EventId());
  // Drops an unconfirmed preview of an earlier reward: with 1 stored and 2 previewed, the items of
  // 2 are hidden and those of 1 shown.
  OnSelectItems(_event.EventData().GetVipModeItemsIndex(rewardIndex));
  if (!_currentItemsIndex) return;
  SetVipControlsInteractable(false);
  EventPreparationItemsPanel* items = ItemsPanelOf(_view);
  if (items) items->Unsubscribe();
  _animation.Kill();
  _animation = engine::Sequence(*this);
  if (items) _animation.Append(items->GetHideTween());
  _animation.Join(_view.LevelsPanel().GetShowTween());
  _animation.Call([this] { OnAnimationComplete(); });
  // Runs at once, while the panels are still moving, and has to follow OnSelectItems, which may
  // have started a new pulse.
  StopHighlight(true);
}

// Common end for confirming, backing out and a click without award information. The VIP button is
// released after the base class has finished, and the tutorial is offered last.
void EventPreparationScreenAnimationNewItemsVip::OnAnimationComplete() {
  EventPreparationScreenAnimationNewItems::OnAnimationComplete();
  if (auto* container = _view.VipUiContainer(); container && container->GetVipButton()) {
    container->GetVipButton()->ChangeStateWithAnimation = true;
    container->GetVipButton()->SetInteractable(true);
  }
  _strategy.TryShowVipTutorial();
}

}  // namespace tessaly::preparation_event
