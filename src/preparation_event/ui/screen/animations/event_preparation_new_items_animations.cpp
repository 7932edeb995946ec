/*
 * Builds one long sequence that presents the rewards in list order: for each a pause, a gift
 * flight, an items step and a panel move. It is built in one pass, so tweens and items are fetched
 * up front, while callbacks read the panel index and the pooled effects only when they run,
 * because earlier rewards change them. Completion handles the win title and the finish popup and
 * unlocks the screen. The older style replaces the gift and items steps and keeps the rest.
 */
#include "preparation_event/ui/screen/animations/event_preparation_new_items_animations.h"

#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "engine/tween/tweens.h"
#include "events/ui/common_events_animations.h"
#include "preparation_event/event/preparation_event.h"
#include "preparation_event/sub_controllers/event_preparation_sub_controller_ui.h"
#include "preparation_event/sub_controllers/sub_controller_sounds.h"
#include "preparation_event/ui/levels/event_preparation_levels_panel.h"
#include "preparation_event/ui/scene/complex_particle_system.h"
#include "preparation_event/ui/scene/event_preparation_field.h"
#include "preparation_event/ui/scene/event_preparation_item.h"
#include "preparation_event/ui/scene/gift_box_animation.h"
#include "preparation_event/ui/scene/item_animations.h"
#include "preparation_event/ui/scene/particle_systems_container.h"
#include "preparation_event/ui/screen/event_preparation_screen_controller.h"
#include "preparation_event/ui/screen/event_preparation_screen_vip_ui.h"
#include "preparation_event/ui/screen/event_progress.h"

namespace tessaly::preparation_event {
namespace {

namespace Tweens = engine::Tweens;
using Effect = EventPreparationParticleSystemsContainer::Effect;

constexpr auto kResources = static_cast<std::uint32_t>(events::EventPackageType::Resources);
constexpr float kTrailSeconds = 0.85f;

/// Where a presentation starts: the reward after the last one shown is current and, being earned, full.
EventPreparationScreenAnimationBase::PanelStart PanelBeforeRewards(const EventPreparationScreenSettings& settings) {
  PreparationEvent& event = *settings.Event;
  const int next = event.LastAwardedLevelIndex() + 1;
  const bool isWin = event.EventData().Flag(PreparationEventFlags::IsWin);
  // With the last award at 1 and the current level at 4, the panel starts at 2 and the last flag
  // is true, as 2 < 4. Once the next index reaches the current level, the flag is true only for a
  // won event.
  return {next, false, next < event.CurrentLevelIndex() ? true : isWin};
}

void PlayEffect(const std::vector<Effect>& effects, std::size_t index) {
  // An index past the list or a null entry plays nothing. The list stays empty until the items
  // step fills it, and null entries stand for items without an effect.
  if (index < effects.size() && effects[index]) effects[index]->Play();
}

}  // namespace

EventPreparationItemsContainer::Ids ToContainerIds(const IdList& ids) {
  // A missing list stays distinct from an empty one: null gives nullopt, while a list of blank
  // entries gives an empty vector. A list of "a", a blank and a null gives just "a".
  if (!ids) return std::nullopt;
  std::vector<std::string> known;
  for (const auto& id : *ids) {
    if (id && !id->empty()) known.push_back(*id);
  }
  return known;
}

// The panel's start is computed here, before OnSubscribe moves the last awarded level forward;
// computed later, it would point past the rewards still to be presented.
EventPreparationScreenAnimationNewItems::EventPreparationScreenAnimationNewItems(
    EventPreparationScreenController& controller, EventPreparationScreenView& view,
    const EventPreparationScreenSettings& settings, SubControllerUi& uiController,
    SubControllerSounds& soundsController, AwardedLevels awardedLevelsInfoList)
    : EventPreparationScreenAnimationBase(controller, view, settings, PanelBeforeRewards(settings)),
      _uiController(uiController),
      _soundsController(soundsController),
      _awardedLevelsInfoList(std::move(awardedLevelsInfoList)),
      _shader(engine::Shader::Find("UI/DefaultMultiplyThenOverlay")) {}

EventPreparationScreenAnimationNewItems::~EventPreparationScreenAnimationNewItems() {
  // The callbacks capture this object, so the sequence must end before the object does.
  _animation.Kill();
}

void EventPreparationScreenAnimationNewItems::OnShow() {
  ConfigurePanel(true, true);
  _view.LevelsPanel().ForceScrollToIndex(_levelsPanelIndex);
  LockScreen();
}

void EventPreparationScreenAnimationNewItems::OnHide() {
  _animation.Kill();
}

void EventPreparationScreenAnimationNewItems::PlayIfPresent(std::string_view id) const {
  if (_soundsController.HasSound(_event.EventId(), kResources, id)) {
    _soundsController.PlaySound(_event.EventId(), kResources, id);
  }
}

bool EventPreparationScreenAnimationNewItems::InitGiftBox() {
  if (_giftBoxAnimation) return true;
  EventPreparationLevelItem* item = _view.LevelsPanel().GetItem(_levelsPanelIndex);
  events::CommonEventsGiftBox* giftBox = item ? item->GiftBox() : nullptr;
  if (!giftBox || !giftBox->GetNode().GetComponent<EventPreparationGiftBoxAnimation>()) return false;
  engine::Node& copy = engine::Instantiate(giftBox->GetNode(), giftBox->GetNode().Parent());
  const auto swing = copy.GetComponent<events::CommonEventsGiftBox>();
  // The box's own swing would turn the copy during its flight, so the angle is zeroed and the
  // component disabled.
  swing->SetStartAngle(0);
  swing->SetEnabled(false);
  _giftBoxAnimation = copy.GetComponent<EventPreparationGiftBoxAnimation>();
  // The original is still on show during the pause before the flight, so the copy begins hidden.
  copy.SetActive(false);
  return true;
}

void EventPreparationScreenAnimationNewItems::OnSubscribe() {
  if (!InitGiftBox()) return;
  _animation.Kill();
  _animation = engine::Sequence(*this);
  for (const EventPreparationAwardedLevelInfo& info : _awardedLevelsInfoList) {
    _event.SetLastAwardedLevel(info.LevelIndex);
    _animation.Wait(kRewardPause);
    AppendGiftAnimation(_animation);
    // Entries must be in presentation order, and each must carry a LevelBalance.
    const LevelBalance& level = *info.LevelBalance;
    AppendItemsAnimation(level.hideItemIds, level.showItemIds, level.finalHideItemIds, _animation);
    AppendScrollOrHideAnimation(info.LevelIndex, info.IsLast, _animation);
  }
  // The popup is opened while the controls are still locked; OnAnimationComplete releases them
  // last.
  _animation.OnComplete(*this, [this] {
    if (_event.EventData().Flag(PreparationEventFlags::IsWin)) _view.ShowCompletedTitle(true);
    OpenFinishPopupIfDue();
    OnAnimationComplete();
  });
  _view.ItemsContainer().FixSortingOrder();
}

void EventPreparationScreenAnimationNewItems::OpenFinishPopupIfDue() {
  EventDataController& data = _event.EventData();
  if (!data.Flag(PreparationEventFlags::IsWin) || data.NeedSkipFinishPopup()) return;
  // The skip flag is set only when the call reports that the popup opened, so a failed attempt
  // does not block a later one.
  if (_uiController.OpenFinishWinPopup(_event, _settings.FinishWinContent, _controller.ScreenId(), {}, {})) {
    data.SetNeedSkipFinishPopup(true);
  }
}

void EventPreparationScreenAnimationNewItems::AppendGiftAnimation(engine::Sequence& sequence) {
  const base::Ref<EventPreparationGiftBoxAnimation> gift = _giftBoxAnimation;
  EventPreparationLevelsPanel& panel = _view.LevelsPanel();
  // The box is looked up when the step plays, since the panel index will have moved on with each
  // earlier reward's scroll.
  sequence.Call([this, gift, &panel] {
    EventPreparationLevelItem* item = panel.GetItem(_levelsPanelIndex);
    events::CommonEventsGiftBox* box = item ? item->GiftBox() : nullptr;
    if (!box || !gift) return;
    gift->Reset(box->GetNode());
    box->GetNode().SetActive(false);
  });
  engine::Sequence flight =
      gift->GetSequence(_view.Field().Rect(), true, _view.ParticleSystemsContainer().GetNewGiftBoxParticleSystem());
  // Placed on the flight before that is appended, so the time counts from the flight's start:
  // 28/60 is about 0.47 seconds in. The first sound is preferred when the event has it, and the
  // box opening sound is the fallback.
  flight.CallAt(kOpeningSoundAt, [this] {
    if (_soundsController.HasSound(_event.EventId(), kResources, "um_ev_preparation_animation")) {
      _soundsController.PlaySound(_event.EventId(), kResources, "um_ev_preparation_animation");
    } else {
      PlayIfPresent("um_ev_preparation_box_opening");
    }
  });
  sequence.Append(flight);
}

bool EventPreparationScreenAnimationNewItems::CheckHasLighting(const Items& items) {
  for (const auto& item : items) {
    if (item && item->Settings().AnimationType() == AnimationType::Lighting) return true;
  }
  return false;
}

void EventPreparationScreenAnimationNewItems::AppendItemsAnimation(const IdList& hideItemIds, const IdList& showItemIds,
                                                                   const IdList& finalHideItemIds,
                                                                   engine::Sequence& sequence) {
  EventPreparationItemsContainer& container = _view.ItemsContainer();
  EventPreparationParticleSystemsContainer& particles = _view.ParticleSystemsContainer();
  const auto hideIds = ToContainerIds(hideItemIds);
  const auto showIds = ToContainerIds(showItemIds);
  const bool hides = hideIds && !hideIds->empty();
  const bool shows = showIds && !showIds->empty();
  // Taken before anything is added, this is the common origin of the step's tweens, so hides,
  // shows and lighting overlap instead of queuing. With a start of 3 seconds, the third item (i =
  // 2) is due at 3 + 2 * 5/60, about 3.17 seconds.
  const float start = sequence.Length();
  const auto* vip = _view.VipUiContainer();
  const base::Ref<engine::Material> highlight = vip ? vip->SelectedItemMaterial() : nullptr;
  sequence.CallAt(start, [this] { PlayIfPresent("um_ev_preparation_item_placement"); });

  if (!hides && !shows) {
    const auto finalIds = ToContainerIds(finalHideItemIds);
    // With nothing to hide or show, the cleanup is a plain call without a tween, so it adds no
    // time to the sequence.
    sequence.CallAt(start, [&container, finalIds] {
      container.HideItems(finalIds);
      container.HideLighting(finalIds);
    });
    return;
  }

  // The particle list is taken when the step starts, so that the bursts stand where the items are then.
  auto effects = std::make_shared<std::vector<Effect>>();
  // The list is shared by the call that fills it and the per-item actions that later pick entry i,
  // so it has to outlive this method.
  const auto playEffect = [effects](std::size_t index) { return [effects, index] { PlayEffect(*effects, index); }; };
  std::optional<engine::Tween> showLighting;
  if (hides) {
    const Items hiding = container.GetItems(hideIds);
    const Items replacing = container.ShowItems(showIds);
    const std::optional<engine::Tween> hideLighting = container.GetHideLightingTween(hideIds, false);
    showLighting = container.GetShowLightingTween(showIds, false);
    // Any of four sources can ask for lighting particles, but the step plays a single burst for
    // them all.
    const bool lightingParticles =
        hideLighting || showLighting || CheckHasLighting(hiding) || CheckHasLighting(replacing);
    // The bursts belong to the arriving items if there are any, otherwise to those leaving. The
    // lambda below copies the chosen list, because this is only a reference to a local.
    const Items& burstOf = shows ? replacing : hiding;
    sequence.CallAt(start, [effects, &particles, burstOf, lightingParticles] {
      *effects = particles.GetNewItemsParticleSystems(burstOf);
      if (lightingParticles) {
        if (const Effect lighting = particles.GetNewLightingParticleSystems()) lighting->Play();
      }
    });
    for (std::size_t i = 0; i < hiding.size(); ++i) {
      if (!hiding[i] || !hiding[i]->Animation()) continue;
      // With replacements the bursts are theirs, so the hiding items go silently.
      const base::Action effect = shows ? base::Action([] {}) : base::Action(playEffect(i));
      sequence.Insert(start, hiding[i]->Animation()->GetHideTween(i * kItemStep, effect));
    }
    if (shows) {
      for (std::size_t i = 0; i < replacing.size(); ++i) {
        if (!replacing[i] || !replacing[i]->Animation()) continue;
        // ShowItems already ran during building, so the item must be transparent until its tween
        // starts.
        replacing[i]->SetAlpha(0);
        // Replacements let the hiding get under way first: item 1 is delayed by 5/60 + 55/60,
        // exactly 1 second after the step begins.
        sequence.Insert(start, replacing[i]->Animation()->GetReplaceTween(
                                   highlight, _shader, i * kItemStep + kReplaceDelay, playEffect(i)));
      }
    }
    if (hideLighting) sequence.Insert(start, *hideLighting);
  } else {
    const Items showing = container.ShowItems(showIds);
    showLighting = container.GetShowLightingTween(showIds, false);
    const bool lightingParticles = showLighting || CheckHasLighting(showing);
    sequence.CallAt(start, [effects, &particles, showing, lightingParticles] {
      *effects = particles.GetNewItemsParticleSystems(showing);
      if (lightingParticles) {
        if (const Effect lighting = particles.GetNewLightingParticleSystems()) lighting->Play();
      }
    });
    for (std::size_t i = 0; i < showing.size(); ++i) {
      if (!showing[i] || !showing[i]->Animation()) continue;
      showing[i]->SetAlpha(0);
      sequence.Insert(start, showing[i]->Animation()->GetShowTween(highlight, _shader, i * kItemStep, playEffect(i)));
    }
  }
  if (showLighting) sequence.Insert(start, *showLighting);
  AppendFinalHide(start, hideIds, ToContainerIds(finalHideItemIds), sequence);
}

void EventPreparationScreenAnimationNewItems::AppendFinalHide(float start,
                                                              const EventPreparationItemsContainer::Ids& hideIds,
                                                              const EventPreparationItemsContainer::Ids& finalIds,
                                                              engine::Sequence& sequence) {
  // The reward's last word on the scene: what it hides or clears away leaves the field when the step ends, so that
  // the square looks as every later opening builds it.
  EventPreparationItemsContainer& container = _view.ItemsContainer();
  if (finalIds && !finalIds->empty()) {
    for (const auto& item : container.GetItems(finalIds)) {
      // The cleared items go from `start` on, without a particle effect. The current style passes
      // the step's beginning, so they leave while others arrive; the older one passes the
      // sequence's length, so they leave afterwards.
      if (item && item->Animation()) sequence.Insert(start, item->Animation()->GetHideTween(0, {}));
    }
    if (auto lighting = container.GetHideLightingTween(finalIds, false)) sequence.Insert(start, *lighting);
  }
  // Appended at the sequence's current end, after the longest tween inserted so far, because
  // hiding any earlier would cut a fade short. The lists are captured by value, as the call runs
  // long after this method returns.
  sequence.Call([&container, hideIds, finalIds] {
    container.HideItems(hideIds);
    container.HideItems(finalIds);
  });
}

void EventPreparationScreenAnimationNewItems::AppendScrollOrHideAnimation(int levelIndex, bool isLastAward,
                                                                          engine::Sequence& sequence) {
  const bool isWin = _event.EventData().Flag(PreparationEventFlags::IsWin);
  // After the last award of a won event there is no next reward to scroll to, so the panel leaves
  // instead.
  if (isWin && isLastAward) {
    EventPreparationLevelsPanel& panel = _view.LevelsPanel();
    sequence.Call([&panel] { panel.RunHideAnimation(); });
    return;
  }
  AppendScrollAnimation(levelIndex, isLastAward, isWin, sequence);
}

void EventPreparationScreenAnimationNewItems::AppendScrollAnimation(int levelIndex, bool isLastAward, bool isWin,
                                                                    engine::Sequence& sequence) {
  sequence.Call([this, levelIndex, isLastAward, isWin] {
    if (isLastAward) {
      // AppendScrollOrHideAnimation sends a last award here only when the event is not won, so
      // isWin is false in this branch.
      SetPanelData({_event.CurrentLevelIndex(), isWin, false});
    } else {
      // More rewards follow: after level 2 the panel moves to 3, with the last flag true as for
      // any level already earned.
      SetPanelData({levelIndex + 1, false, true});
    }
    EventPreparationLevelsPanel& panel = _view.LevelsPanel();
    panel.RunScrollToAnimation(_levelsPanelIndex, kScrollSeconds);
    panel.UpdateLevelsDataWithAnimation(_levelsPanelData);
  });
  // The call itself takes no time in the sequence, so the scroll is waited out; otherwise the next
  // reward or the completion would come in the middle of it.
  sequence.Wait(kScrollSeconds);
}

void EventPreparationScreenAnimationNewItems::OnAnimationComplete() {
  UnlockScreen();
}

// The older presentation.

void EventPreparationScreenAnimationNewItemsOld::AppendGiftAnimation(engine::Sequence& sequence) {
  const base::Ref<EventPreparationGiftBoxAnimation> gift = _giftBoxAnimation;
  EventPreparationLevelsPanel& panel = _view.LevelsPanel();
  // The sound plays as the flight starts, not 28/60 of a second into it, and comes before the box
  // check, so a missing box does not silence it.
  sequence.Call([this, gift, &panel] {
    if (_soundsController.HasSound(_event.EventId(), kResources, "um_ev_preparation_animation")) {
      _soundsController.PlaySound(_event.EventId(), kResources, "um_ev_preparation_animation");
    } else {
      PlayIfPresent("um_ev_preparation_box_opening");
    }
    EventPreparationLevelItem* item = panel.GetItem(_levelsPanelIndex);
    events::CommonEventsGiftBox* box = item ? item->GiftBox() : nullptr;
    if (!box || !gift) return;
    gift->Reset(box->GetNode());
    box->GetNode().SetActive(false);
  });
  sequence.Append(
      gift->GetSequence(_view.Field().Rect(), false, _view.ParticleSystemsContainer().GetOldGiftBoxParticleSystem()));
}

engine::Sequence EventPreparationScreenAnimationNewItemsOld::GetTrailTween(const Items& items) {
  EventPreparationParticleSystemsContainer& particles = _view.ParticleSystemsContainer();
  const std::vector<Effect> trails = particles.GetTrailsParticleSystems(static_cast<int>(items.size()));
  engine::Node& field = _view.Field().Rect();
  engine::Sequence sequence(*this);
  // Every reward draws on the same pooled trails, so they are started and moved to the field when
  // this sequence begins, not while it is built.
  sequence.CallFirst([trails, &field] {
    for (const Effect& trail : trails) {
      if (!trail) continue;
      trail->Play();
      trail->GetNode().SetWorldPosition(field.WorldPosition());
    }
  });
  for (std::size_t i = 0; i < trails.size() && i < items.size(); ++i) {
    if (!trails[i] || !items[i] || items[i]->Settings().AnimationType() != AnimationType::Object) continue;
    // Corners 0 and 2 are opposite, so their average is the centre: (100, 200) and (300, 260) give
    // (200, 230). The target is fixed at build time.
    const auto corners = items[i]->Rect().WorldCorners();
    const engine::Vec2 centre = (corners[0] + corners[2]) * 0.5f;
    sequence.Insert(0, Tweens::MoveWorld(trails[i]->GetNode(), centre, kTrailSeconds));
  }
  sequence.OnComplete(*this, [trails] {
    for (const Effect& trail : trails) {
      if (trail) trail->Stop();
    }
  });
  return sequence;
}

// Here the parts follow one another instead of sharing one start: trails fly, particles burst as
// the items blink, replacements come in, and what is cleared away goes last.
void EventPreparationScreenAnimationNewItemsOld::AppendItemsAnimation(const IdList& hideItemIds,
                                                                      const IdList& showItemIds,
                                                                      const IdList& finalHideItemIds,
                                                                      engine::Sequence& sequence) {
  EventPreparationItemsContainer& container = _view.ItemsContainer();
  EventPreparationParticleSystemsContainer& particles = _view.ParticleSystemsContainer();
  const auto hideIds = ToContainerIds(hideItemIds);
  const auto showIds = ToContainerIds(showItemIds);
  sequence.Call([this] { PlayIfPresent("um_ev_preparation_item_placement"); });
  // Gives an action that asks for the effects only when it plays. Pooled effects are moved to the
  // items they are requested for, so asking while building would leave them on a later reward's
  // items. Items without an effect are absent from this list, so it is played whole.
  const auto burst = [&particles](const Items& items) {
    return [&particles, items] {
      for (const Effect& effect : particles.GetOldItemsParticleSystems(items)) {
        if (effect) effect->Play();
      }
    };
  };
  const auto lightingBurst = [&particles] {
    if (const Effect lighting = particles.GetOldLightingParticleSystems()) lighting->Play();
  };
  // Hiding takes precedence: with both lists set, the trails and bursts go to the leaving items,
  // and the replacements get only the simple show tween.
  if (hideIds && !hideIds->empty()) {
    const Items hiding = container.GetItems(hideIds);
    sequence.Append(GetTrailTween(hiding));
    sequence.Call(burst(hiding));
    const std::optional<engine::Tween> hideLighting = container.GetHideLightingTween(hideIds, true);
    if (hideLighting || CheckHasLighting(hiding)) sequence.Call(lightingBurst);
    for (const auto& item : hiding) {
      if (item && item->Animation()) sequence.Join(item->Animation()->GetOldHideTween());
    }
    if (hideLighting) sequence.Join(*hideLighting);
    if (showIds && !showIds->empty()) {
      const Items shown = container.ShowItems(showIds);
      for (std::size_t i = 0; i < shown.size(); ++i) {
        if (!shown[i] || !shown[i]->Animation()) continue;
        shown[i]->SetAlpha(0);
        // The first replacement opens a new step after the hiding tweens and the others join it,
        // so three items make one Append and two Joins.
        if (i == 0) {
          sequence.Append(shown[i]->Animation()->GetSimpleShowTween());
        } else {
          sequence.Join(shown[i]->Animation()->GetSimpleShowTween());
        }
      }
      if (auto lighting = container.GetShowLightingTween(showIds, true)) sequence.Join(*lighting);
    }
    AppendFinalHide(sequence.Length(), hideIds, ToContainerIds(finalHideItemIds), sequence);
  } else if (showIds && !showIds->empty()) {
    const Items showing = container.ShowItems(showIds);
    sequence.Append(GetTrailTween(showing));
    sequence.Call(burst(showing));
    const std::optional<engine::Tween> showLighting = container.GetShowLightingTween(showIds, true);
    if (showLighting || CheckHasLighting(showing)) sequence.Call(lightingBurst);
    for (const auto& item : showing) {
      if (!item || !item->Animation()) continue;
      // The item is already on the field, so it must stay transparent through the trail flight
      // that comes before its blink.
      item->SetAlpha(0);
      sequence.Join(item->Animation()->GetOldShowTween());
    }
    if (showLighting) sequence.Join(*showLighting);
    // Nothing was hidden in this branch, so only the cleared-away list is passed on.
    AppendFinalHide(sequence.Length(), std::nullopt, ToContainerIds(finalHideItemIds), sequence);
  } else {
    const auto finalIds = ToContainerIds(finalHideItemIds);
    sequence.Call([&container, finalIds] {
      container.HideItems(finalIds);
      container.HideLighting(finalIds);
    });
  }
}

}  // namespace tessaly::preparation_event
