/*
 * Keeps routines as tasks in one list ordered by id and, in the Routines phase, resumes those
 * whose wait is over. Start, Stop and Run share that list: a task that ends is only marked where
 * it stands and is erased once the pass is over, so references to tasks hold while routines run.
 */
#include "engine/scene/RoutineRunner.h"

#include <algorithm>

#include "engine/scene/Object.h"

namespace engine {

RoutineHandle RoutineRunner::Start(Component& owner, Routine routine) {
  if (!owner.Owner().IsActive()) return {};
  const std::uint64_t id = ++lastId_;
  // The routine runs right here, inside Start, up to its first unfinished wait. The owner's
  // deactivation count is kept with it, and the task is dead once the two differ.
  Advance(tasks_.emplace_back(Task{id, &owner, owner.Owner().deactivations_, std::move(routine)}));
  return RoutineHandle(id);
}

void RoutineRunner::Stop(std::uint64_t id) {
  const auto task = std::ranges::lower_bound(tasks_, id, {}, &Task::id);
  if (task != tasks_.end() && task->id == id) task->ended = true;
}

void RoutineRunner::Run(Phase phase) {
  if (phase != Phase::Routines) return;
  // The count is taken beforehand, so a routine started during the pass, already advanced by
  // Start, waits for the next one.
  for (std::size_t i = 0, count = tasks_.size(); i < count; ++i) {
    if (IsLive(tasks_[i])) Advance(tasks_[i]);
  }
  std::erase_if(tasks_, [](const Task& task) { return !IsLive(task); });
}

bool RoutineRunner::IsLive(const Task& task) {
  return !task.ended && task.owner && task.owner->Owner().deactivations_ == task.ownerDeactivations;
}

void RoutineRunner::Advance(Task& task) {
  bool goesOn = false;
  task.owner->Guarded([&] { goesOn = !Resume(task, task.routine.handle_); });
  if (!goesOn) task.ended = true;
}

// Runs the coroutine, and those it awaits, as far as they can go now. Returns whether it has finished.
bool RoutineRunner::Resume(const Task& task, Coroutine coroutine) {
  Routine::promise_type& promise = coroutine.promise();
  while (!coroutine.done()) {
    // Checked before each resumption, since the coroutine may just have stopped itself or
    // deactivated its owner.
    if (!IsLive(task)) return false;
    if (promise.inner ? !Resume(task, promise.inner) : !promise.wait.IsOver()) return false;
    promise.inner = nullptr;
    coroutine.resume();
  }
  // An error from an awaited coroutine passes out through the outer Resume calls without resuming
  // the coroutines that await it.
  if (promise.error) std::rethrow_exception(promise.error);
  return true;
}

}  // namespace engine
