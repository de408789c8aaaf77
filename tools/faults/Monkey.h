#pragma once

#include <set>

#include "Sandbox.h"
#include "playtest/pilot/StagePilot.h"

namespace faults {

using namespace playtest;

// Plays at random, leaning toward the buttons and areas that are on offer, and throws when it finds itself trapped:
// for long neither the player nor the scene has moved, or time stands still with nothing to tap.
class Monkey {
 public:
  Monkey(Sandbox& game, Trial& trial, LogLevel forbidden) : game_(game), trial_(trial), forbidden_(forbidden) {}

  void Play(double seconds);

  // Goes on until the player has been seen to walk.
  void PlayUntilFree();

 private:
  void Act();
  void PushStick();
  void TapButton();
  void Drag();
  void GoSomewhere();
  void LetThePilotFight();
  void Interrupt();
  void Stutter();

  void Watch();
  void WatchForTraps();
  void NoteOnce(const std::string& what);
  Driver& Controls() { return *game_.driver; }

  Sandbox& game_;
  Trial& trial_;
  LogLevel forbidden_;
  std::optional<StagePilot> pilot_;
  std::set<std::string> noted_;

  double played_ = 0;  // seconds, over restarts
  double watchedAt_ = Time::RealNow();
  int scene_ = -1;
  std::optional<Vec3> anchor_;  // where the player was when last seen to have moved
  bool hasWalked_ = false;
  double heldFor_ = 0;
  double frozenFor_ = 0;
};

}  // namespace faults
