#pragma once

#include <atomic>
#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <variant>
#include <vector>

#include "base/errors.h"

// Background work. The pool adds a thread whenever none is idle, so a task may block on another without starving it.

namespace tessaly::base {

struct OperationCanceledError : Error {
  OperationCanceledError() : Error("the operation was cancelled") {}
};

/// A flag that its copies share, by which one side asks the other to stop.
class CancellationToken {
 public:
  void Cancel() const { *_isCancelled = true; }
  bool IsCancelled() const { return *_isCancelled; }
  void ThrowIfCancelled() const {
    if (IsCancelled()) throw OperationCanceledError();
  }

 private:
  std::shared_ptr<std::atomic<bool>> _isCancelled = std::make_shared<std::atomic<bool>>(false);
};

namespace detail {

void QueueWork(std::function<void()> work);

/// The part of a task that does not depend on its result.
class TaskState {
 public:
  bool IsDone() const { return _isDone; }
  std::exception_ptr Failure() const { return _isDone ? _failure : nullptr; }
  void Wait();
  void WhenDone(std::function<void()> callback);
  /// Only the first call counts: it runs `store`, wakes the waiters and calls the callbacks.
  bool Finish(std::exception_ptr failure, const std::function<void()>& store);

 private:
  std::mutex _mutex;
  std::condition_variable _finished;
  std::atomic<bool> _isDone = false;
  std::exception_ptr _failure;
  std::vector<std::function<void()>> _callbacks;
};

template <class T>
struct TaskResult : TaskState {
  using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;
  std::optional<Stored> value;
};

}  // namespace detail

template <class T = void>
class TaskSource;

/// A shared handle on a result that may not be there yet. Dropping it neither waits nor cancels. Thread-safe.
template <class T = void>
class Task {
 public:
  /// A handle on nothing: it counts as done and has no result.
  Task() = default;

  explicit operator bool() const { return _state != nullptr; }
  bool IsDone() const { return !_state || _state->IsDone(); }
  /// What the work threw; null while it runs and after a success.
  std::exception_ptr Failure() const { return _state ? _state->Failure() : nullptr; }

  /// Blocks until the task is done, failed or not.
  void Wait() const {
    if (_state) _state->Wait();
  }

  /// Waits, then gives a copy of the result or throws what the work threw.
  T Get() const {
    if (!_state) throw InvalidOperationError("the task was never started");
    Wait();
    if (const auto failure = Failure()) std::rethrow_exception(failure);
    if constexpr (!std::is_void_v<T>) return *_state->value;
  }

  /// Calls `callback`, which must not throw, on the thread that finishes the task, or at once if that is past.
  void WhenDone(std::function<void()> callback) const { _state ? _state->WhenDone(std::move(callback)) : callback(); }

  /// Runs `next(task)` on a worker once this task is done, failed or not. No thread is held meanwhile.
  template <class Next>
  auto Then(Next next) const {
    TaskSource<std::invoke_result_t<Next&, const Task&>> source;
    WhenDone([source, task = *this, next = std::move(next)] {
      detail::QueueWork([source, task, next]() mutable { source.Run([&] { return next(task); }); });
    });
    return source.GetTask();
  }

 private:
  friend class TaskSource<T>;

  std::shared_ptr<detail::TaskResult<T>> _state;
};

/// The side of a task that finishes it. The first outcome counts; later ones return false.
template <class T>
class TaskSource {
 public:
  using Stored = typename detail::TaskResult<T>::Stored;

  TaskSource() { _task._state = std::make_shared<detail::TaskResult<T>>(); }

  Task<T> GetTask() const { return _task; }

  bool SetResult(Stored value = {}) const {
    const auto state = _task._state;
    return state->Finish(nullptr, [&] { state->value.emplace(std::move(value)); });
  }

  bool SetFailure(std::exception_ptr failure) const {
    return GetTask()._state->Finish(failure, [] {});
  }

  /// Calls `work` here and now, and finishes with what it returns or throws.
  template <class Work>
  void Run(Work&& work) const {
    try {
      if constexpr (std::is_void_v<T>) {
        work();
        SetResult();
      } else {
        SetResult(work());
      }
    } catch (...) {
      SetFailure(std::current_exception());
    }
  }

 private:
  Task<T> _task;
};

/// Runs `work`, which must be copyable, on a worker thread.
template <class Work>
auto RunTask(Work work) {
  TaskSource<std::invoke_result_t<Work&>> source;
  detail::QueueWork([source, work = std::move(work)]() mutable { source.Run(work); });
  return source.GetTask();
}

/// Whether any work is queued or running.
bool HasPendingTasks();

/// Blocks until no work is left, including what the work itself queues. Not for a worker to call. `meanwhile` is
/// called about once a millisecond, so that the main thread can serve workers that wait for it.
void WaitForAllTasks(const std::function<void()>& meanwhile = {});

}  // namespace tessaly::base
