/*
 * Plays children, callbacks and waits along one clock by seeking each child to its own local time.
 * Add gathers the steps, and Begin fixes their times, sorts them and freezes the length, all of
 * which Show relies on. Between calls, _time tells Show whether it is moving backwards, and
 * _nextCue which callbacks have had their turn.
 */
#include "engine/tween/sequence_timeline.h"

#include <algorithm>

namespace tessaly::engine {

SequenceTimeline::SequenceTimeline(const base::Ref<base::Object>& owner) : Timeline(owner) {
  settings.ease = Ease::Linear;
}

// Each First step goes before the earlier ones, so the last one added leads.
void SequenceTimeline::Add(Step step) {
  const auto place = step.placement == Placement::First ? _steps.begin() : _steps.end();
  _steps.insert(place, std::move(step));
}

// After a delay of 1, a child of length 2 runs from 1 to 3. A WithPrevious child of length 5 also
// starts at 1 and ends at 6, where an AtEnd step would follow. First steps are put at 0, ahead of
// the delay.
SequenceTimeline::Schedule SequenceTimeline::Plan() const {
  Schedule schedule{.length = settings.delay};
  double start = settings.delay;
  for (const Step& step : _steps) {
    if (step.placement == Placement::AtEnd) start = schedule.length;
    if (step.placement == Placement::AtTime) start = settings.delay + step.start;
    schedule.starts.push_back(step.placement == Placement::First ? 0 : start);
    schedule.length = std::max(schedule.length, start + (step.child ? step.child->Length() : step.wait));
  }
  return schedule;
}

double SequenceTimeline::RoundLength() const {
  return _length ? *_length : Plan().length;
}

void SequenceTimeline::Begin() {
  // Planning twice would go wrong: the loop below overwrites each AtTime offset with a time that
  // already includes the delay.
  if (_length) return;
  const Schedule schedule = Plan();
  for (std::size_t index = 0; index < _steps.size(); ++index) _steps[index].start = schedule.starts[index];
  // Steps that start together stay in the order of the list.
  std::ranges::stable_sort(_steps, {}, &Step::start);
  _length = schedule.length;
}

void SequenceTimeline::Show(double progress, int /*round*/, Cues cues) {
  const double time = std::clamp(Eased(progress), 0.0, 1.0) * *_length;
  if (time < std::exchange(_time, time)) {
    // Latest first, so that of two steps on one property the earlier one has the last word.
    for (auto step = _steps.rbegin(); step != _steps.rend(); ++step) {
      // Steps that start after this time get a negative one, which takes their children back to
      // before their start.
      if (step->child) step->child->Seek(time - step->start, Cues::Skip);
    }
    return;
  }
  // A child or callback may end the sequence, so this is checked before each step.
  for (std::size_t index = 0; index < _steps.size() && !IsOver(); ++index) {
    const Step& step = _steps[index];
    if (step.start > time + kTimeSlack) break;
    const bool isNew = index >= _nextCue;
    // The step counts as done before its callback runs, and also when cues are skipped, so the
    // callback is not run later in the same round.
    if (isNew) _nextCue = index + 1;
    if (step.child) step.child->Seek(time - step.start, cues);
    if (isNew && cues == Cues::Run) Call(step.callback);
  }
}

void SequenceTimeline::Rewind() {
  for (auto step = _steps.rbegin(); step != _steps.rend(); ++step) {
    if (step->child) step->child->Seek(-1, Cues::Skip);
  }
  _time = 0;
  _nextCue = 0;
}

void SequenceTimeline::Wrap() {
  if (settings.loopMode == LoopMode::BackAndForth) {
    // The children stay where they are, as the next round plays back from there. Callbacks get a
    // new turn only once the sequence is back at its start.
    if (_time == 0) _nextCue = 0;
    return;
  }
  if (settings.loopMode == LoopMode::Incremental) ForgetChildren();
  Rewind();
}

void SequenceTimeline::Forget() {
  Timeline::Forget();
  ForgetChildren();
  Rewind();
}

void SequenceTimeline::ForgetChildren() {
  for (const Step& step : _steps) {
    if (step.child) step.child->Forget();
  }
}

void SequenceTimeline::EndIfOrphaned() {
  Timeline::EndIfOrphaned();
  // By index: an end callback may add steps to a sequence that has not played yet.
  for (std::size_t index = 0; index < _steps.size(); ++index) {
    if (Timeline* child = _steps[index].child.get()) child->EndIfOrphaned();
  }
}

void SequenceTimeline::EndChildren() {
  for (const Step& step : _steps) {
    if (step.child) step.child->Kill(/*complete=*/false);
  }
}

}  // namespace tessaly::engine
