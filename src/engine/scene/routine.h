#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "base/ref.h"

namespace tessaly::engine {

struct RoutineRun;

/// Names a started routine. Every call is safe on an empty handle and after the routine has ended.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : _run(std::move(run)) {}

  bool IsRunning() const;
  /// A routine that is executing right now goes on to its next wait, and ends there.
  void Stop() const;

 private:
  std::weak_ptr<RoutineRun> _run;
};

/// Steps that run across frames: a coroutine that does nothing until `Component::StartRoutine` starts it. It can
/// `co_await` the waits below, a `RoutineHandle`, or another `Routine`, which then runs as part of this one.
///
/// Write it as a member or free function with parameters by value, never as a capturing lambda. It ends with the host
/// that started it and, when it is a member of a `base::Object`, with that object too.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine();

  bool await_ready() const noexcept { return false; }
  std::coroutine_handle<> await_suspend(Frame caller) const noexcept;
  void await_resume() const;

 private:
  friend class RoutineScheduler;

  explicit Routine(Frame frame) : _frame(frame) {}

  Frame _frame;
};

struct Routine::promise_type {
  struct ReturnToCaller {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Frame finished) const noexcept;
    void await_resume() const noexcept {}
  };

  promise_type() = default;
  /// A coroutine's promise is made from its arguments, of which a member function's first is its object.
  template <class Self, class... Args>
  promise_type(const Self& self, const Args&...) {
    if constexpr (std::is_base_of_v<base::Object, std::remove_cvref_t<Self>>) {
      owner = base::AsObject(&self);
      hasOwner = true;
    }
  }

  Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
  std::suspend_always initial_suspend() const noexcept { return {}; }
  ReturnToCaller final_suspend() const noexcept { return {}; }
  void return_void() const noexcept {}
  void unhandled_exception() noexcept { error = std::current_exception(); }

  base::Ref<base::Object> owner;
  bool hasOwner = false;
  RoutineRun* run = nullptr;
  Frame caller;
  std::exception_ptr error;
};

/// What a routine can wait for. Made by the functions below.
class [[nodiscard]] Wait {
 public:
  enum class Kind { NextFrame, EndOfFrame, ScaledTime, RealTime, Condition };

  explicit Wait(Kind kind, double seconds = 0, std::function<bool()> condition = {});

  bool await_ready() const { return _kind == Kind::Condition && _condition(); }
  void await_suspend(Routine::Frame frame) const;
  void await_resume() const noexcept {}

 private:
  Kind _kind;
  double _seconds;
  std::function<bool()> _condition;
};

Wait NextFrame();
/// After this frame's drawing; when made during that pass, after the next frame's.
Wait EndOfFrame();
/// Game time. At least one frame passes.
Wait Seconds(double seconds);
Wait RealSeconds(double seconds);
/// Asks now, then once a frame. Name the wait in a local and await that: g++ 12 destroys a lambda twice when it is a
/// temporary inside `co_await`.
Wait Until(std::function<bool()> condition);

/// Waits until the routine has ended or been stopped.
Wait operator co_await(const RoutineHandle& routine);

}  // namespace tessaly::engine
