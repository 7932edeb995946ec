/*
 * Routes scores, previews and the turn mark to the counter of the player concerned. `GetCounter`
 * turns an id into a counter or null, and the other methods rely on it to ignore unknown players.
 * `TimingOf` gives subclasses the same delay and duration as the score, so that their animations
 * can run alongside it.
 */
#include "game_screen/counters/counters_view.h"

#include "engine/layout/layout_element_component.h"
#include "engine/scene/node.h"
#include "game/rules/game_constants.h"
#include "game_screen/counters/counter.h"

namespace tessaly::game_screen {
namespace {

/// The points of captured tiles arrive this far apart.
constexpr float kSecondsPerLetter = 0.04f;

}  // namespace

void CountersView::Describe(base::Fields& fields) {
  fields.Required("layoutElement", _layoutElement);
  fields.Required("counters", _counters);
}

void CountersView::SetFinalParentHeight() {
  // The slot has to be set with `SetParentLayoutElement` before this call.
  _parentLayoutElement->SetPreferredHeight(_layoutElement->PreferredHeight());
}

base::Ref<Counter> CountersView::GetCounter(game::PlayerId playerId) const {
  if (playerId == game::kNobody || playerId > _counters.size()) return nullptr;
  // Ids count from 1: player 1 has entry 0, and player 2 entry 1.
  return _counters[playerId - 1u];
}

base::Ref<engine::Node> CountersView::GetMainCounterRect(game::PlayerId playerId) const {
  const base::Ref<Counter> counter = GetCounter(playerId);
  return counter ? counter->MainCounterRect() : nullptr;
}

void CountersView::SetActiveCounter(game::PlayerId playerId) {
  const base::Ref<Counter> active = GetCounter(playerId);
  // An id without a counter leaves the present mark in place instead of clearing both sides.
  if (!active) return;
  for (const base::Ref<Counter>& counter : _counters) counter->SetToMove(counter == active);
}

void CountersView::SetCounter(game::PlayerId playerId, int points, bool isAnimated, int answerLetterCounts) {
  const ScoreTiming timing = TimingOf(isAnimated, answerLetterCounts);
  if (const auto counter = GetCounter(playerId)) counter->SetPoints(points, isAnimated, timing.delay, timing.duration);
}

void CountersView::SetExtraPointsCounter(game::PlayerId playerId, int count, bool isNegative) {
  if (const auto counter = GetCounter(playerId)) counter->SetExtraPoints(isNegative ? -count : count);
}

CountersView::ScoreTiming CountersView::TimingOf(bool isAnimated, int answerLetterCounts) {
  namespace Animations = game::GameConstants::Animations;
  if (!isAnimated) return {};
  // The first tile adds nothing and each further one 0.04 seconds, so a word of 5 tiles takes the
  // colour change plus 0.16.
  return {Animations::ExtraPointsAnimationDelay,
          Animations::ColorChangeDuration + kSecondsPerLetter * static_cast<float>(answerLetterCounts - 1)};
}

}  // namespace tessaly::game_screen
