#include "engine/base/Workers.h"

#include <unistd.h>

#include <algorithm>

namespace engine {

// A forked process has none of its parent's threads, and makes its own. Those of the program live until it exits.
Workers& Workers::Shared() {
  static std::mutex mutex;
  static Workers* workers = nullptr;
  static pid_t process = 0;
  const std::scoped_lock lock(mutex);
  if (!workers || process != getpid()) {
    workers = new Workers;  // NOLINT(cppcoreguidelines-owning-memory)
    process = getpid();
  }
  return *workers;
}

Workers::Workers() {
  threads_.resize(std::clamp(std::thread::hardware_concurrency(), 1U, kMostThreads));
  for (std::thread& thread : threads_) thread = std::thread([this] { Serve(); });
}

void Workers::Post(std::function<void()> job) {
  {
    const std::scoped_lock lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  ready_.notify_one();
}

void Workers::Serve() {
  std::unique_lock lock(mutex_);
  for (;;) {
    ready_.wait(lock, [this] { return !jobs_.empty(); });
    const std::function<void()> job = std::move(jobs_.front());
    jobs_.pop_front();
    lock.unlock();
    job();
    lock.lock();
  }
}

}  // namespace engine
