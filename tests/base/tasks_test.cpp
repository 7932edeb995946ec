/*
 * Checks how tasks block, chain, fail and complete, using both queued work and sources completed
 * by hand.
 */
#include "base/tasks.h"

#include <gtest/gtest.h>

namespace tessaly::base {
namespace {

int CountDown(int depth) {
  // Each level blocks in Get until the next has run, so 40 nested waits must not use up the
  // threads.
  return depth == 0 ? 0 : RunTask([depth] { return CountDown(depth - 1); }).Get() + 1;
}

TEST(Tasks, MayBlockOnEachOther) {
  EXPECT_EQ(CountDown(40), 40);
}

TEST(Tasks, CarryFailuresToWhoeverAsks) {
  const auto failed = RunTask([]() -> int { throw IoError("broken"); });
  EXPECT_THROW(failed.Get(), IoError);
  EXPECT_TRUE(failed.Then([](const Task<int>& task) { return task.Failure() != nullptr; }).Get());
}

TEST(Tasks, KeepTheFirstOutcome) {
  const TaskSource<int> source;
  const auto doubled = source.GetTask().Then([](const Task<int>& task) { return 2 * task.Get(); });
  EXPECT_FALSE(doubled.IsDone());
  EXPECT_TRUE(source.SetResult(2));
  EXPECT_FALSE(source.SetResult(3));
  EXPECT_EQ(doubled.Get(), 4);
}

TEST(Tasks, WaitingForAllServesThemAndCoversWhatTheyQueue) {
  const TaskSource<> served;
  std::atomic<bool> hasRun = false;
  RunTask([&] {
    served.GetTask().Wait();
    RunTask([&] { hasRun = true; });
  });
  // The first task is stuck until this callback completes the source, and queues the second task
  // only then, so the wait must cover work added while it is under way.
  WaitForAllTasks([&] { served.SetResult(); });
  EXPECT_TRUE(hasRun);
  EXPECT_FALSE(HasPendingTasks());
}

}  // namespace
}  // namespace tessaly::base
