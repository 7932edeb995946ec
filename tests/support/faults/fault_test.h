#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "support/app/journey_test.h"
#include "support/faults/standing.h"

namespace tessaly::test {

/// scripts/faults asks for every case. Otherwise each proof tries a small, fixed sample.
bool IsFullRun();
/// The seeds of a proof that is run with many: `usual` of them from 0, or the TESSALY_SEED_COUNT of them from
/// TESSALY_SEED_BASE on where those are set, so that a run can try seeds that the sample never sees.
testing::internal::ParamGenerator<int> Seeds(int usual);
/// Prints a figure for scripts/faults to add up.
void ReportCount(std::string_view name, int count);

/// The whole application, and a player who finds their way by taps from wherever a restart has left them.
class FaultTest : public JourneyTest {
 public:
  using JourneyTest::JourneyTest;

  /// Quits, and leaves a copy of `folder` as the data of the next launch.
  void ResetTo(const base::Path& folder);
  /// Quits, and leaves no data.
  void Uninstall();

  /// Whether a word could be tapped now.
  static bool IsPlayersTurn();
  /// The next thing that a player would do to get on: a button, a tap under the tutorial's hand, a word or a wait.
  void TakeStep();
  /// Takes steps. It throws when the game stops moving before `isDone`.
  void PlayUntil(const std::function<bool()>& isDone);
  /// Returns as the move is made, before the opponent answers.
  static void SubmitWord(std::string_view word);

  /// Returns when every save that was asked for has ended.
  static void FinishSaving();
};

}  // namespace tessaly::test
