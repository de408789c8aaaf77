#pragma once

#include <deque>

#include "engine/scene/Component.h"
#include "engine/scene/System.h"

namespace engine {

// Resumes routines, oldest first.
class RoutineRunner : public System {
 public:
  RoutineHandle Start(Component& owner, Routine routine);
  void Stop(std::uint64_t id);
  void Run(Phase phase) override;

 private:
  struct Task {
    std::uint64_t id;
    Ref<Component> owner;
    std::uint32_t ownerDeactivations;
    Routine routine;
    bool ended = false;
  };
  using Coroutine = std::coroutine_handle<Routine::promise_type>;

  static bool IsLive(const Task& task);
  static void Advance(Task& task);
  static bool Resume(const Task& task, Coroutine coroutine);

  std::deque<Task> tasks_;  // by rising id; a deque, because a running routine may start another
  std::uint64_t lastId_ = 0;
};

}  // namespace engine
