#pragma once

#include <optional>

#include "playtest/Driver.h"
#include "playtest/SavedGames.h"
#include "support/TemporaryFolder.h"

namespace bench {

using namespace playtest;

// A game in a folder of its own. What it cannot do throws, so that no figure is of something else than it says.
class Session {
 public:
  static constexpr int kHome = 1;
  static constexpr int kCombat = 2;

  explicit Session(const Data::MainData& record = SavedGames::Graduate());
  ~Session();

  void PlayUntil(const std::function<bool()>& condition);
  void AwaitHome();
  void EnterStage(int id);  // from home, until the stick moves the hunter
  void GoHome();

  std::function<void()> afterFrame;  // for the frames that the four above play

 private:
  TemporaryFolder folder_;
  LogCatcher journal_;

 public:
  Driver driver;
};

}  // namespace bench
