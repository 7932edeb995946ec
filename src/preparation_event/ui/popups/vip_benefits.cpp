/*
 * Fills the rows of a VIP benefits popup and runs the countdown that some of them carry. `OnInit`
 * checks the data and the event and decides whether there is anything to show; `ShowLogic` then
 * matches benefits to rows by type, and `HideLogic` stops the countdown. A timed row needs its
 * event before its data, as the time shown comes from the event.
 */
#include "preparation_event/ui/popups/vip_benefits.h"

#include "base/fields.h"
#include "core/extensions/date_times.h"
#include "core/utils/z_time.h"
#include "engine/scene/node.h"
#include "engine/tween/tweens.h"
#include "events/processing/analytics/events_core_analytics.h"
#include "events/ui/common_ui_timer.h"
#include "preparation_event/analytics/preparation_event_identity.h"
#include "preparation_event/controller/event_preparation_controller.h"
#include "preparation_event/event/preparation_event.h"
#include "preparation_event/sub_controllers/event_preparation_sub_controller_ui.h"
#include "preparation_event/sub_controllers/sub_controller_processor.h"
#include "preparation_event/ui/banner/event_preparation_timer_formatter.h"

namespace tessaly::preparation_event {

namespace Tweens = engine::Tweens;
using State = PreparationEventState;

void EventPreparationVipBenefitBase::Describe(base::Fields& fields) {
  fields.Required("type", _type);
  fields.Optional("icon", _icon);
}

void EventPreparationVipBenefit::Describe(base::Fields& fields) {
  EventPreparationVipBenefitBase::Describe(fields);
  fields.Required("description", _description);
}

void EventPreparationVipBenefit::SetData(const base::Ref<engine::Sprite>& sprite, const std::string& description) {
  _description->SetText(description);
  if (Icon()) Icon()->SetSprite(sprite);
}

void EventPreparationVipBenefitWithTimer::Describe(base::Fields& fields) {
  EventPreparationVipBenefitBase::Describe(fields);
  fields.Required("timer", _timer);
}

void EventPreparationVipBenefitWithTimer::SetData(const base::Ref<engine::Sprite>& sprite,
                                                  const std::string& description) {
  if (Icon()) Icon()->SetSprite(sprite);
  // Without an event only the icon is set.
  if (!_event) return;
  const std::shared_ptr<const events::IEventTranslations>& translations = _event->Services().translations;
  // The formatter carries the description and is installed before the timer starts below.
  if (const base::Ref<SubControllerUi> door = _event->Services().ui) {
    door->InitializeCountdown(
        *_timer, _event->EventId(),
        std::make_shared<EventPreparationTimerFormatter>(presentation::OutsideText(description), translations));
  }
  const std::uint32_t extra = _event->VipExtraTime();
  if (_event->State() == State::Finished) {
    // After the finish, the timer counts down to the end of the extra time: a finish at 1000 with
    // 600 extra seconds ends at 1600.
    _timer->StartTimer(core::FromUnixTimestamp(_event->EventData().FinishTime() + extra));
    return;
  }
  // Shown whole and still: started a second past the extra time and stopped at once.
  _timer->StartTimer(core::ZTime::Now().Add(base::TimeSpan::FromSeconds(extra + 1.0)));
  _timer->StopTimer(false);
}

void EventPreparationVipBenefitWithTimer::StopTimer() {
  _timer->StopTimer(false);
}

void EventPreparationVipBenefitsContent::Describe(base::Fields& fields) {
  fields.Optional("benefits", _benefits);
}

void EventPreparationVipBenefitsContent::OnInit(const std::any& data) {
  // The pointer form of the cast gives null for another type instead of throwing, so wrong data
  // just leaves the content empty.
  const auto* given = std::any_cast<EventPreparationVipBenefitsContentData>(&data);
  _data = given ? std::optional(*given) : std::nullopt;
  if (!_data || _data->VipBenefitsData.empty() || !_data->Controller) return;
  _event = _data->Controller->Processor().GetEvent(_data->EventId);
  if (!_event) return;
  const State state = _event->State();
  // The offer is for a player who is not yet VIP, in an event that is active, completed or
  // finished. In other cases the flag stays unset here and no screen event is sent.
  if ((state != State::Active && state != State::Completed && state != State::Finished) || _event->IsVip()) return;
  _isInitialized = true;
  events::EventsCoreAnalytics::Screen(_event->AnalyticsMeta(), "g_event_vip", _data->Placement,
                                      _event->EventData().ContentSegment());
}

void EventPreparationVipBenefitsContent::ShowLogic() {
  if (!_isInitialized) return;
  for (const EventPreparationVipBenefitData& benefit : _data->VipBenefitsData) {
    for (const auto& row : _benefits) {
      // Empty rows are skipped, and each row of the matching type gets the data. A benefit without
      // such a row is not shown.
      if (!row || row->Type() != benefit.Type) continue;
      // Must come before `SetData`, which returns early in a timed row that has no event.
      if (auto* timed = dynamic_cast<EventPreparationVipBenefitWithTimer*>(row.Get())) timed->Initialize(_event);
      row->SetData(benefit.Sprite, benefit.Description);
    }
  }
}

void EventPreparationVipBenefitsContent::HideLogic() {
  for (const auto& row : _benefits) {
    // The cast gives null both for an empty row and for a row without a timer, so one test covers
    // both.
    if (auto* timed = dynamic_cast<EventPreparationVipBenefitWithTimer*>(row.Get())) {
      timed->StopTimer();
      break;
    }
  }
}

void EventPreparationVipBenefitParticlesScaling::Describe(base::Fields& fields) {
  fields.Optional("scale", _scale);
  fields.Optional("duration", _duration);
}

void EventPreparationVipBenefitParticlesScaling::OnEnable() {
  // The tween loops without end, so a later enable resumes it. A new one would start from whatever
  // scale the node was left at.
  if (_tween.IsActive()) {
    _tween.Resume();
    return;
  }
  _tween = Tweens::Scale(GetNode(), _scale, _duration)
               .Eased(engine::Ease::Linear)
               .Looped(-1, engine::LoopMode::BackAndForth);
}

}  // namespace tessaly::preparation_event
