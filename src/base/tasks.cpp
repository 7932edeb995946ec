#include "base/tasks.h"

#include <chrono>
#include <deque>
#include <thread>
#include <utility>

namespace tessaly::base {
namespace {

using namespace std::chrono_literals;

/// Threads come when there is more work than idle threads, and leave after a while without any.
class WorkerPool {
 public:
  /// Never destroyed: idle workers may still be waiting on it when the process ends.
  static WorkerPool& Instance() {
    static auto* pool = new WorkerPool;
    return *pool;
  }

  void Queue(std::function<void()> work) {
    const std::lock_guard lock(_mutex);
    _queue.push_back(std::move(work));
    ++_unfinished;
    if (_queue.size() > _idleWorkers) {
      std::thread(&WorkerPool::Serve, this).detach();
      ++_idleWorkers;
    }
    _workQueued.notify_one();
  }

  bool WaitUntilEmpty(std::chrono::milliseconds limit) {
    std::unique_lock lock(_mutex);
    return _emptied.wait_for(lock, limit, [this] { return _unfinished == 0; });
  }

  bool IsEmpty() const { return _unfinished == 0; }

 private:
  void Serve() {
    std::unique_lock lock(_mutex);
    while (_workQueued.wait_for(lock, 20s, [this] { return !_queue.empty(); })) {
      std::function<void()> work = std::move(_queue.front());
      _queue.pop_front();
      --_idleWorkers;
      lock.unlock();
      work();
      // What the work captured goes before it counts as finished, and outside the lock: a destructor may queue more.
      work = nullptr;
      lock.lock();
      ++_idleWorkers;
      if (--_unfinished == 0) _emptied.notify_all();
    }
    --_idleWorkers;
  }

  std::mutex _mutex;
  std::condition_variable _workQueued;
  std::condition_variable _emptied;
  std::deque<std::function<void()>> _queue;
  std::size_t _idleWorkers = 0;
  std::atomic<std::size_t> _unfinished = 0;
};

}  // namespace

namespace detail {

void QueueWork(std::function<void()> work) {
  WorkerPool::Instance().Queue(std::move(work));
}

void TaskState::Wait() {
  std::unique_lock lock(_mutex);
  _finished.wait(lock, [this] { return IsDone(); });
}

void TaskState::WhenDone(std::function<void()> callback) {
  {
    const std::lock_guard lock(_mutex);
    if (!_isDone) return _callbacks.push_back(std::move(callback));
  }
  callback();
}

bool TaskState::Finish(std::exception_ptr failure, const std::function<void()>& store) {
  std::unique_lock lock(_mutex);
  if (_isDone) return false;
  store();
  _failure = std::move(failure);
  _isDone = true;
  const auto callbacks = std::exchange(_callbacks, {});
  _finished.notify_all();
  lock.unlock();
  for (const auto& callback : callbacks) callback();
  return true;
}

}  // namespace detail

bool HasPendingTasks() {
  return !WorkerPool::Instance().IsEmpty();
}

void WaitForAllTasks(const std::function<void()>& meanwhile) {
  while (!WorkerPool::Instance().WaitUntilEmpty(1ms)) {
    if (meanwhile) meanwhile();
  }
}

}  // namespace tessaly::base
