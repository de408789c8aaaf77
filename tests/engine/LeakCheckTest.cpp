// The sanitizer build checks every test for leaks as its process exits. These make sure that the check stays on, and
// that it survives what the GL driver leaves at exit.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <thread>

namespace {

#if defined(__SANITIZE_ADDRESS__)

// As the driver's threads do: a thread still alive at exit holds a dynamic TLS block of a library loaded at run time.
[[noreturn]] void ExitBesideAThreadWithDynamicTls() {
  void* probe = dlopen(TLS_PROBE, RTLD_NOW);
  if (!probe) std::_Exit(2);
  auto* touch = reinterpret_cast<void* (*)()>(dlsym(probe, "TouchThreadLocal"));
  static std::atomic<bool> touched = false;
  std::thread([touch] {
    touch();
    touched = true;
    for (;;) pause();
  }).detach();
  while (!touched) std::this_thread::yield();
  std::exit(0);
}

void* volatile held = nullptr;

[[noreturn]] void ExitHavingLostAnAllocation() {
  held = std::malloc(7);
  held = nullptr;
  std::exit(0);
}

TEST(LeakCheck, SurvivesAThreadHoldingDynamicTlsAtExit) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(ExitBesideAThreadWithDynamicTls(), testing::ExitedWithCode(0), "");
}

TEST(LeakCheck, StillReportsWhatWasLost) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto failed = [](int status) { return WIFEXITED(status) && WEXITSTATUS(status) != 0; };
  EXPECT_EXIT(ExitHavingLostAnAllocation(), failed, "detected memory leaks");
}

#endif

}  // namespace
