/*
 * Shows one side's score and the preview beside it. `Counter` forwards to its two parts: the main
 * counter either jumps to a value or counts to it with a pulse, and the extra counter shows a
 * signed change.
 */
#include "game_screen/counters/counter.h"

#include "base/format.h"
#include "engine/drawing/image.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"

namespace tessaly::game_screen {
namespace {

namespace Tweens = engine::Tweens;

constexpr float kPulseEdgeSeconds = 0.1f;

}  // namespace

void MainCounter::Describe(base::Fields& fields) {
  fields.Required("text", _text);
  fields.Required("rect", _rect);
  fields.Optional("scaleVector3", _scaleVector3);
}

void MainCounter::SetPointsNow(int points) {
  // Both tweens stop first, or they would go on to overwrite the number and scale set below.
  _scaleSequence.Kill();
  _changeNumberTween.Kill();
  _rect->SetScale(1);
  _currentPoints = points;
  Show(points);
}

void MainCounter::SetPointsAnimated(int points, float delay, float duration) {
  // `_currentPoints` holds the target, not the number on screen, so asking again for the same
  // target lets a running count go on.
  if (points == _currentPoints) return;

  _changeNumberTween.Kill();
  _changeNumberTween =
      Tweens::Count(this, _currentPoints, points, duration, [this](int shown) { Show(shown); }).Delayed(delay);
  // Set before the count has finished; a call that interrupts it starts from this target.
  _currentPoints = points;

  _scaleSequence.Kill();
  // The pulse fits inside the count: with a duration of 0.5 it grows for 0.1, holds for 0.3 and
  // shrinks for 0.1, ending along with the number.
  _scaleSequence = engine::Sequence(this)
                       .Wait(delay)
                       .Append(Tweens::Scale(_rect, _scaleVector3, kPulseEdgeSeconds))
                       .Wait(duration - 2 * kPulseEdgeSeconds)
                       .Append(Tweens::Scale(_rect, 1, kPulseEdgeSeconds));
}

void MainCounter::Show(int points) {
  _text->SetText(std::to_string(points));
}

void ExtraCounter::Describe(base::Fields& fields) {
  fields.Required("text", _text);
}

void ExtraCounter::SetExtraPoints(int count) {
  // Only the plus has to be added, as a negative number brings its own sign.
  _text->SetText(count == 0 ? "" : base::Format(count > 0 ? "+{0}" : "{0}", count));
  GetNode().SetActive(count != 0);
}

void Counter::Describe(base::Fields& fields) {
  fields.Required("outterBorder", _outterBorder);
  fields.Required("enabledColor", _enabledColor);
  fields.Required("disabledColor", _disabledColor);
  fields.Required("extraCounter", _extraCounter);
  fields.Required("mainCounter", _mainCounter);
}

void Counter::SetPoints(int points, bool isAnimated, float delay, float duration) {
  if (isAnimated) {
    _mainCounter->SetPointsAnimated(points, delay, duration);
  } else {
    _mainCounter->SetPointsNow(points);
  }
}

void Counter::SetToMove(bool isToMove) {
  _outterBorder->SetColor(isToMove ? _enabledColor : _disabledColor);
}

}  // namespace tessaly::game_screen
