/*
 * Actions posted from any thread wait in one locked queue until the frame loop takes the whole
 * batch and runs it with the lock released. An exception from one action is logged, and the next
 * still runs.
 */
#include "engine/scene/main_thread.h"

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/scene/log.h"

namespace tessaly::engine::MainThread {
namespace {

struct Queue {
  std::mutex mutex;
  std::vector<base::Action> actions;
  std::atomic<std::thread::id> mainThread;
};

/// Never freed: a worker may post while the process is ending.
Queue& GetQueue() {
  static auto& queue = *new Queue();
  return queue;
}

std::vector<base::Action> TakeQueued() {
  const std::scoped_lock lock(GetQueue().mutex);
  return std::exchange(GetQueue().actions, {});
}

}  // namespace

void Post(base::Action action) {
  const std::scoped_lock lock(GetQueue().mutex);
  GetQueue().actions.push_back(std::move(action));
}

bool IsCurrent() {
  // Before `Adopt`, the stored id is the default one, which matches no running thread, so this is
  // false everywhere.
  return GetQueue().mainThread.load() == std::this_thread::get_id();
}

void Adopt() {
  GetQueue().mainThread = std::this_thread::get_id();
}

void RunQueued() {
  for (const base::Action& action : TakeQueued()) {
    if (action) RunLogged(action);
  }
}

void DropQueued() {
  // The actions are destroyed after the lock is released, so a destructor among their captures may
  // post.
  TakeQueued();
}

}  // namespace tessaly::engine::MainThread
