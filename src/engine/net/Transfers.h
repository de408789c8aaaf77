#pragma once

#include <atomic>
#include <condition_variable>
#include <list>
#include <mutex>
#include <thread>

#include "engine/net/Http.h"

namespace engine {

// The thread behind Http. Even a non-blocking transfer reads certificates and files, which takes longer than a frame.
class Transfers {
 public:
  Transfers();
  Transfers(const Transfers&) = delete;
  Transfers& operator=(const Transfers&) = delete;
  ~Transfers();

  void Begin(std::uint64_t id, HttpRequest request);
  void WaitFor(std::uint64_t id);
  std::map<std::uint64_t, HttpAnswer> TakeAnswers();

 private:
  class Transfer;

  void Serve();
  void StartRequested();
  void Start(Transfer& transfer);
  void CollectFinished();
  void Finish(Transfer& transfer, HttpAnswer answer);

  void* multi_;
  std::string authorities_;      // a file of certificates to trust in place of the system's
  std::list<Transfer> running_;  // the thread's own

  std::mutex mutex_;
  std::condition_variable answered_;
  std::map<std::uint64_t, HttpRequest> requested_;
  std::map<std::uint64_t, HttpAnswer> answers_;
  std::atomic<bool> stopping_ = false;
  std::thread thread_;
};

}  // namespace engine
