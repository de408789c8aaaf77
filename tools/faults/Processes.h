#pragma once

#include <functional>

namespace faults {

// The status with which a process ends that does this. The process has but the one thread that forks it.
int StatusOf(const std::function<void()>& life);

// The kernel sends SIGKILL that many microseconds on, wherever the process's threads happen to be.
void KillAfter(long microseconds);

}  // namespace faults
