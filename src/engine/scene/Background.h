#pragma once

#include <chrono>
#include <future>

#include "engine/scene/Engine.h"

namespace engine {

// Work on another thread whose result the game polls for. The work must not touch objects or components.
template <class Result>
class Background {
 public:
  template <class Work>
  explicit Background(Work work) : future_(std::async(std::launch::async, std::move(work))) {}

  // On a virtual clock this waits for the work, so that the frame in which it ends never depends on the machine.
  bool IsDone() const {
    if (!Engine::Current().Device().IsRealTime()) future_.wait();
    return future_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  }

  // The result, or the work's exception; once.
  Result Take() { return future_.get(); }

 private:
  std::future<Result> future_;
};

}  // namespace engine
