#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

// What a routine waits for; see the functions below. Every wait lasts into a later frame at least.
struct Wait {
  double gameTime = 0;
  double realTime = 0;
  std::uint64_t frame = 0;
  std::function<bool()> condition;

  bool IsOver() const;
};

Wait NextFrame();
Wait Seconds(float seconds);  // stands still while the time scale is 0
Wait RealSeconds(float seconds);
Wait Until(std::function<bool()> condition);

// A coroutine that a component runs with Start. It may `co_await` a Wait, or another Routine to run it to its end.
// Write routines as member functions with by-value parameters: a coroutine lambda does not keep its captures alive.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Wait wait;
    std::coroutine_handle<promise_type> inner;  // the routine that this one is waiting for
    std::exception_ptr error;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    std::suspend_always await_transform(const Wait& next) {
      wait = next;
      return {};
    }
    std::suspend_always await_transform(const Routine& routine) {
      inner = routine.handle_;
      return {};
    }
  };

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(handle_, other.handle_);
    return *this;
  }
  ~Routine() {
    if (handle_) handle_.destroy();
  }

 private:
  friend class RoutineRunner;

  explicit Routine(std::coroutine_handle<promise_type> handle) : handle_(handle) {}

  std::coroutine_handle<promise_type> handle_;
};

// Names a started routine; harmless once that has ended.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::uint64_t id) : id_(id) {}

  void Stop() const;

 private:
  std::uint64_t id_ = 0;
};

}  // namespace engine
