#pragma once

#include "engine/tween/timeline.h"

namespace tessaly::engine {

/// The timeline behind a `Sequence`. Steps get their times when it begins, so they can be edited until then.
class SequenceTimeline final : public Timeline {
 public:
  enum class Placement { First, AtEnd, WithPrevious, AtTime };

  /// A child, a callback or a wait.
  struct Step {
    Placement placement = Placement::AtEnd;
    double start = 0;
    std::shared_ptr<Timeline> child;
    base::Action callback;
    double wait = 0;
  };

  explicit SequenceTimeline(const base::Ref<base::Object>& owner);

  void Add(Step step);
  void Forget() override;
  void EndIfOrphaned() override;

 private:
  struct Schedule {
    /// In the order of the steps.
    std::vector<double> starts;
    double length = 0;
  };

  double Lead() const override { return 0; }
  double RoundLength() const override;
  void Begin() override;
  void Show(double progress, int round, Cues cues) override;
  void Rewind() override;
  void Wrap() override;
  void EndChildren() override;

  Schedule Plan() const;
  void ForgetChildren();

  std::vector<Step> _steps;
  /// Set when the steps have their times and are in that order.
  std::optional<double> _length;
  double _time = 0;
  /// The callbacks before this step have had their turn in this round.
  std::size_t _nextCue = 0;
};

}  // namespace tessaly::engine
