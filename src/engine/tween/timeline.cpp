/*
 * Maps a time since the start to a round and a progress within it, and hands both to the subclass
 * through `Show`. `Seek` does this for ticks, for jumps and for a completing `Kill`, running the
 * callbacks on the way. A callback may end the timeline or free what it is tied to, so `IsOver` is
 * asked again after them. `End` is the one way out, and it runs the end callback.
 */
#include "engine/tween/timeline.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/log.h"

namespace tessaly::engine {
namespace {

/// Every round that a tick covers is played, so a shorter one counts as having no length or the tick would never end.
constexpr double kShortestEndlessRound = 0.001;

}  // namespace

Timeline::Timeline(const base::Ref<base::Object>& target) : _target(target) {
  Tie(target);
}

// An object that died earlier is still recorded, with a null life, so that `IsOver` holds from
// then on. An unset reference adds no tie.
void Timeline::Tie(const base::Ref<base::Object>& object) {
  const bool wasSet = object != base::Ref<base::Object>();
  if (wasSet) _ties.push_back({object, object ? object->GetLife() : nullptr});
}

// The walk up from `parent` refuses a sequence put into itself or into one of its own descendants.
// Such a ring would make `IsOver` recurse without end.
bool Timeline::NestIn(const Timeline& parent) {
  if (_isNested || _hasPlayed) return false;
  for (const Timeline* ancestor = &parent; ancestor; ancestor = ancestor->_parent) {
    if (ancestor == this) return false;
  }
  _parent = &parent;
  _isNested = true;
  return true;
}

bool Timeline::IsOver() const {
  if (_hasEnded) return true;
  for (const TiedObject& tie : _ties) {
    if (!tie.object) return true;
  }
  return _parent && _parent->IsOver();
}

// A count below 1, endless loops included, is measured as one round. With a lead of 0.5 and three
// rounds of 2 seconds this gives 6.5.
double Timeline::Length() const {
  return Lead() + RoundLength() * std::max(settings.rounds, 1);
}

void Timeline::Seek(double time, Cues cues) {
  if (IsOver()) return;
  const auto pins = PinTies();
  _hasPlayed = true;
  _elapsed = std::max(time, 0.0);
  const double played = time - Lead() + kTimeSlack;
  if (played < 0) {
    _isComplete = false;
    _round = 0;
    // `_isRewound` starts out true, so waiting through the first delay does not touch the target.
    // After that, going back before the start rewinds once.
    if (!std::exchange(_isRewound, true)) Rewind();
    return;
  }

  const double length = IsEndless() && RoundLength() < kShortestEndlessRound ? 0 : RoundLength();
  const int lastRound = IsEndless() ? std::numeric_limits<int>::max() - 1 : std::max(settings.rounds, 1) - 1;
  // An endless loop without length makes one round a tick.
  const double roundsDone = length > 0 ? played / length : (IsEndless() ? _round : lastRound) + 1.0;
  // With three rounds of 2 seconds, 4.5 seconds played gives 2.25 rounds: round 2 at progress
  // 0.25. From 6 seconds on it is done.
  const bool isDone = roundsDone >= lastRound + 1.0;
  if (isDone && _isComplete) return;
  _isComplete = _isRewound = false;
  if (!std::exchange(_hasStarted, true)) Call(callbacks.start);
  if (IsOver()) return;
  if (!std::exchange(_hasBegun, true)) Begin();

  const int round = isDone ? lastRound : static_cast<int>(roundsDone);
  // A long tick shows the end of each round it passes, so no loop callback is lost. Seeking
  // backward skips this and just lowers `_round` below.
  while (_round < round) {
    ShowRound(_round, 1, cues);
    if (IsOver()) return;
    ++_round;
    Wrap();
    Call(callbacks.loop);
  }
  _round = round;
  // An endless loop without length has shown its round in the loop above, and the progress below
  // would divide by zero.
  const bool isBetweenRounds = length == 0 && !isDone;
  if (!isBetweenRounds) ShowRound(round, isDone ? 1 : std::max(0.0, (played - kTimeSlack) / length - round), cues);
  Call(callbacks.update);
  if (!isDone || IsOver()) return;
  _isComplete = true;
  Call(callbacks.loop);
  Call(callbacks.complete);
}

void Timeline::ShowRound(int round, double progress, Cues cues) {
  const bool isWayBack = settings.loopMode == LoopMode::BackAndForth && round % 2 == 1;
  if (!IsOver()) Show(isWayBack ? 1 - progress : progress, round, cues);
}

// `_hasStarted` is kept, so the start callback does not run a second time.
void Timeline::Forget() {
  _round = 0;
  _hasBegun = _isComplete = false;
  _isRewound = true;
}

void Timeline::Kill(bool complete) {
  if (complete && !_isComplete) {
    // Asked again by a callback on the way to the end: the first call will get there.
    if (std::exchange(_isFinishing, true)) return;
    // Makes the loop finite so that `Length` has an end to jump to: in round 4, the count becomes
    // 5.
    if (IsEndless()) settings.rounds = _round + 1;
    RunLogged([this] { Seek(Length(), Cues::Skip); });
  }
  End();
}

void Timeline::EndIfOrphaned() {
  if (IsOver()) End();
}

// The flag comes first, so a callback that kills this again returns at once. Children end before
// the end callback runs, and the parent is let go after the check for freed ties, which climbs
// through it.
void Timeline::End() {
  if (std::exchange(_hasEnded, true)) return;
  const auto pins = PinTies();
  EndChildren();
  const Callbacks last = std::exchange(callbacks, {});
  const bool canCall = last.end && !IsAnyTieFreed();
  _parent = nullptr;
  if (canCall) RunLogged(last.end);
}

bool Timeline::IsAnyTieFreed() const {
  const auto isFreed = [](const TiedObject& tie) { return !tie.life || *tie.life == base::LifeState::Freed; };
  return std::ranges::any_of(_ties, isFreed) || (_parent && _parent->IsAnyTieFreed());
}

double Timeline::Eased(double progress) const {
  if (!settings.curve) {
    if (settings.ease == Ease::Linear) return progress;
    return Evaluate(settings.ease, static_cast<float>(progress), settings.overshoot);
  }
  const Curve& curve = *settings.curve;
  return curve.IsEmpty() ? progress : curve.Evaluate(static_cast<float>(progress) * curve.Duration());
}

void Timeline::Call(const base::Action& callback) const {
  if (callback && !IsOver()) RunLogged([&] { base::Invoke(callback); });
}

std::vector<std::shared_ptr<base::Object>> Timeline::PinTies() const {
  std::vector<std::shared_ptr<base::Object>> pins;
  for (const TiedObject& tie : _ties) {
    if (auto pin = tie.object ? base::Pin(tie.object.Get()) : nullptr) pins.push_back(std::move(pin));
  }
  return pins;
}

}  // namespace tessaly::engine
