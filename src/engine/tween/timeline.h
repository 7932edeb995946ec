#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/tween/tween.h"

namespace tessaly::engine {

/// What a `Tween` handle names: a delay and then rounds of equal length, with the callbacks around them. Subclasses
/// say what a round does. Whoever calls into it holds a `shared_ptr` to it, because any callback may end it.
class Timeline {
 public:
  struct Settings {
    Ease ease = Ease::OutQuad;
    float overshoot = kDefaultOvershoot;
    /// Takes the place of the ease.
    std::optional<Curve> curve;
    double delay = 0;
    int rounds = 1;
    LoopMode loopMode = LoopMode::Restart;
    bool isRelative = false;
    bool isUnscaled = false;
    /// Moves in whole fixed steps (`Time::kFixedStep`) rather than by the frame's delta.
    bool isFixedStep = false;
    bool isPaused = false;
  };

  struct Callbacks {
    base::Action start;
    base::Action update;
    base::Action loop;
    base::Action complete;
    base::Action end;
  };

  /// Whether a sequence's timed callbacks run when they are passed.
  enum class Cues { Run, Skip };

  Settings settings;
  Callbacks callbacks;

  explicit Timeline(const base::Ref<base::Object>& target);
  virtual ~Timeline() = default;

  void Tie(const base::Ref<base::Object>& object);
  bool IsFor(const base::Ref<base::Object>& target) const { return _target == target; }
  /// Hands it to a sequence, which plays it from then on. Refused once it has played or has a sequence.
  bool NestIn(const Timeline& parent);

  bool IsNested() const { return _isNested; }
  bool HasPlayed() const { return _hasPlayed; }
  bool IsComplete() const { return _isComplete; }
  bool HasEnded() const { return _hasEnded; }
  /// It has ended, or must because something that it or its sequence is tied to has died.
  bool IsOver() const;
  double Elapsed() const { return _elapsed; }
  double Length() const;

  /// Plays forward or backward to a time since its start. Before its start it shows its start values.
  void Seek(double time, Cues cues);
  /// Lets it read its start values anew, as if it had not played.
  virtual void Forget();
  void Kill(bool complete);
  /// Ends it, or those inside it, if they are over.
  virtual void EndIfOrphaned();

 protected:
  /// Durations and deltas are floats, whose sums miss the round numbers they stand for by about this much.
  static constexpr double kTimeSlack = 1e-6;

  /// The wait before the first round.
  virtual double Lead() const { return settings.delay; }
  virtual double RoundLength() const = 0;
  virtual void Begin() = 0;
  /// `progress` is within 0..1 and not yet eased.
  virtual void Show(double progress, int round, Cues cues) = 0;
  /// Goes back to before the start.
  virtual void Rewind() { Show(0, 0, Cues::Skip); }
  /// Between two rounds.
  virtual void Wrap() {}
  virtual void EndChildren() {}

  double Eased(double progress) const;
  /// Runs a callback, unless this is over. What it throws is logged.
  void Call(const base::Action& callback) const;
  /// Keeps the shared objects among the ties for as long as the result is held.
  std::vector<std::shared_ptr<base::Object>> PinTies() const;

 private:
  struct TiedObject {
    base::Ref<base::Object> object;
    /// Null when it was dead already.
    base::Life life;
  };

  bool IsEndless() const { return settings.rounds < 0 && !_isNested; }
  void ShowRound(int round, double progress, Cues cues);
  bool IsAnyTieFreed() const;
  void End();

  base::Ref<base::Object> _target;
  std::vector<TiedObject> _ties;
  /// Null again once this has ended, which it does no later than its parent.
  const Timeline* _parent = nullptr;
  double _elapsed = 0;
  int _round = 0;
  bool _isNested = false;
  bool _hasPlayed = false;
  bool _hasStarted = false;
  bool _hasBegun = false;
  bool _isRewound = true;
  bool _isComplete = false;
  bool _isFinishing = false;
  bool _hasEnded = false;
};

}  // namespace tessaly::engine
