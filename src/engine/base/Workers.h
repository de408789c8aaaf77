#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

namespace engine {

// A few threads, kept for the life of the program, for work that neither touches objects nor waits on other work here.
// The allocator gives each thread that ever ran a heap of its own, so a thread for each job would grow memory with
// every scene.
class Workers {
 public:
  static constexpr unsigned kMostThreads = 4;

  static Workers& Shared();

  Workers(const Workers&) = delete;
  Workers& operator=(const Workers&) = delete;

  unsigned Count() const { return static_cast<unsigned>(threads_.size()); }

  template <class Work>
  std::future<std::invoke_result_t<Work&>> Run(Work work) {
    auto task = std::make_shared<std::packaged_task<std::invoke_result_t<Work&>()>>(std::move(work));
    auto result = task->get_future();
    Post([task] { (*task)(); });
    return result;
  }

 private:
  Workers();
  void Post(std::function<void()> job);
  void Serve();

  std::mutex mutex_;
  std::condition_variable ready_;
  std::deque<std::function<void()>> jobs_;
  std::vector<std::thread> threads_;
};

}  // namespace engine
