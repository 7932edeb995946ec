#pragma once

#include <chrono>
#include <deque>
#include <optional>
#include <string>

#include "base/random.h"
#include "engine/device/device.h"
#include "engine/input/input_event.h"
#include "support/app/journey_test.h"
#include "support/monkey/progress.h"
#include "support/monkey/reach.h"
#include "support/monkey/session.h"

namespace tessaly::test {

struct MonkeyCounts {
  /// A whole tap or drag is one, and so is a key, a turn of the wheel and each change to the device.
  int inputs = 0;
  int words = 0;
  int won = 0;
  int lost = 0;
  int tied = 0;
  int relaunches = 0;
};

/// Plays the whole application from a seed: each step is one of `Antics`, followed by `CheckApplication`. A new window
/// is found and poked with no change here; a new kind of input is a row in antics.cpp, a new promise one in checks.cpp,
/// and a new way into a match a row in guide.cpp.
class Monkey : public JourneyTest {
 public:
  /// Runs until that many inputs are made. The first fault fails the test, with the command that repeats it.
  void Play(const MonkeySession& session, int inputs);

  MonkeyCounts Counts;
  ScreenReach Reach;
  /// Prints each input as it is made.
  bool IsTracing = false;
  /// Where to save the screen after a fault; nowhere when empty.
  base::Path FaultPicture;

  // For the antics and the guide.

  /// From then on, a report of a failed download is no fault.
  bool HasBeenOffline = false;
  /// From then on, a tournament's late result is no fault either: the clock has moved on by more than the wait of a
  /// stored tournament for its result, so that the tournament may have given way before the server sent it.
  bool HasOutwaitedResults = false;
  /// As a pause or a change of the device's clock moves the wall clock `by` that much.
  void NoteClockMoved(std::chrono::system_clock::duration by);

  const MonkeySession& Session() const { return _session; }
  base::Random& Dice() { return _dice; }
  bool OneIn(int count) { return _dice.Next(count) == 0; }
  template <class Items>
  auto Pick(const Items& items) {
    return items[_dice.Next(static_cast<int>(std::size(items)))];
  }

  /// Counts one input, and keeps it for the report of a fault.
  void Note(const std::string& input);
  /// Queues the event for the next frame. As with a mouse, no press comes without the release of the one before.
  void Post(engine::InputEvent event);
  /// Releases the pointer if it is down.
  void LetGo();
  /// One input, of two frames.
  void TapAt(engine::Vec2 point, const std::string& what);
  void TapOn(const engine::Node& node) { TapAt(ScreenCenter(node), node.Path()); }
  void Back();

  void Frame(double seconds = kFrameSeconds);
  /// Runs frames, at the pace of a fast or a slow machine.
  void Wait(double seconds);
  /// Game time over all launches, without the time spent paused.
  double Now() const { return _now; }

  /// Ends the application and starts the next, leaving its splash to the steps that follow.
  void StartAgain(bool isKilled);
  /// Without a network the servers are down too.
  void SetNetwork(engine::NetworkReachability network);

 private:
  void Install();
  /// Wins the three games that qualify for the current tournament, each with one word, and opens its boards from the
  /// result.
  void QualifyAndOpenTheBoards();
  /// Ends the week's map event as its last win would, so that its postcard event follows, and opens that from the
  /// menu.
  void RetireTheMap();
  void LaunchNext();
  /// Back online, with the servers up, long enough for every download that was cut off to be taken up again.
  void SettleOnline();
  std::string Report(const std::string& fault) const;

  MonkeySession _session;
  base::Random _dice{0};
  std::deque<std::string> _lastInputs;
  std::optional<engine::Vec2> _pressedAt;
  /// What the last run of the application had reached, until the next has read its files.
  std::optional<Progress> _progressToKeep;
  double _now = 0;
};

}  // namespace tessaly::test
