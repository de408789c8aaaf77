/*
 * Runs a piece of work in a forked child and hands back its raw wait status, which callers take
 * apart with the WIFEXITED family of macros.
 */
#include "Processes.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <ctime>

#include "Trial.h"
#include "core/Prelude.h"

namespace faults {

int StatusOf(const std::function<void()>& life) {
  const pid_t child = fork();
  Require(child >= 0, "cannot start a process");
  if (child == 0) {
    try {
      life();
      // Skips the exit handlers and static destructors that the child has inherited from its
      // parent.
      _exit(EXIT_SUCCESS);
    } catch (const std::exception& fault) {
      fmt::print(stderr, "{}\n", fault.what());
      _exit(EXIT_FAILURE);
    }
  }
  int status = 0;
  waitpid(child, &status, 0);
  return status;
}

void KillAfter(long microseconds) {
  sigevent signal{.sigev_signo = SIGKILL, .sigev_notify = SIGEV_SIGNAL};
  constexpr long kPerSecond = 1'000'000;
  // The extra nanosecond matters for a delay of 0, since an all-zero time would disarm the timer.
  const itimerspec delay{
      .it_value = {.tv_sec = microseconds / kPerSecond, .tv_nsec = 1 + 1000 * (microseconds % kPerSecond)}};
  timer_t timer{};
  Require(timer_create(CLOCK_MONOTONIC, &signal, &timer) == 0 && timer_settime(timer, 0, &delay, nullptr) == 0,
          "cannot set a timer");
}

}  // namespace faults
