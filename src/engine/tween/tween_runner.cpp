#include "engine/tween/tween_runner.h"

#include <algorithm>

#include "engine/scene/log.h"
#include "engine/scene/time.h"

namespace tessaly::engine {
namespace {

void Play(Timeline& timeline, float delta) {
  try {
    timeline.Seek(timeline.Elapsed() + delta, Timeline::Cues::Run);
    if (!timeline.IsComplete() && !timeline.IsOver()) return;
  } catch (const std::exception& error) {
    // A setter that has thrown would only throw again in every frame.
    Log::Exception(error);
  }
  timeline.Kill(/*complete=*/false);
}

float DeltaOf(const Timeline::Settings& settings) {
  if (settings.isFixedStep) return static_cast<float>(Time::FixedSteps(settings.isUnscaled) * Time::kFixedStep);
  return settings.isUnscaled ? Time::RealDelta() : Time::Delta();
}

}  // namespace

TweenRunner::~TweenRunner() {
  // What the timelines captured may still call in as it is destroyed, and must find a sound list.
  while (!_timelines.empty()) std::exchange(_timelines, {}).clear();
}

Tween TweenRunner::Add(std::shared_ptr<Timeline> timeline) {
  return Tween(_timelines.emplace_back(std::move(timeline)));
}

void TweenRunner::KillAll(const base::Ref<base::Object>& target, bool complete) {
  if (target == base::Ref<base::Object>()) return;
  for (std::size_t index = 0, count = _timelines.size(); index < count; ++index) {
    Timeline& timeline = *_timelines[index];
    if (!timeline.IsNested() && timeline.IsFor(target)) timeline.Kill(complete);
  }
}

void TweenRunner::Tick() {
  for (std::size_t index = 0, count = _timelines.size(); index < count; ++index) {
    Timeline& timeline = *_timelines[index];
    if (timeline.IsNested()) continue;
    if (timeline.settings.isPaused) {
      timeline.EndIfOrphaned();
    } else {
      Play(timeline, DeltaOf(timeline.settings));
    }
  }
  // What a timeline captured may make tweens as it is destroyed, so that happens outside the list.
  std::vector<std::shared_ptr<Timeline>> dropped;
  for (std::shared_ptr<Timeline>& timeline : _timelines) {
    if (timeline->HasEnded() || timeline->IsNested()) dropped.push_back(std::move(timeline));
  }
  std::erase(_timelines, nullptr);
}

void TweenRunner::EndOrphans() {
  for (std::size_t index = 0; index < _timelines.size(); ++index) {
    if (!_timelines[index]->IsNested()) _timelines[index]->EndIfOrphaned();
  }
}

}  // namespace tessaly::engine
