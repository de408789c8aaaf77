#pragma once

#include <deque>
#include <future>

#include "core/Prelude.h"
#include "engine/scene/Background.h"

namespace services {

// Does the services' file work away from the main thread, one job after another in the order given.
class FileWorker : public System {
 public:
  // Gets the text of the job's exception, which is empty when there was none.
  using Callback = std::function<void(const std::string& error)>;

  ~FileWorker() override;  // finishes what is left

  // `onDone` is called in a later frame's Phase::Answers (on a virtual clock, the next), unless `owner` has gone.
  static void Post(Component* owner, std::function<void()> job, Callback onDone);

  void Run(Phase phase) override;

 private:
  struct Waiter {
    std::future<void> outcome;
    Ref<Component> owner;
    Callback onDone;
  };

  void StartBatch();
  void ReportFinished(std::size_t count);

  struct Job {
    std::function<void()> work;
    std::promise<void> done;
    void operator()();
  };

  std::vector<Job> queued_;
  std::deque<Waiter> waiters_;
  std::optional<Background<std::size_t>> batch_;  // gives the number of its jobs
};

}  // namespace services
