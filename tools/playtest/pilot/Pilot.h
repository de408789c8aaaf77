#pragma once

#include "playtest/pilot/StagePilot.h"

// Plays the game. It may read the scene, but acts by stick and taps alone.
class Pilot {
 public:
  explicit Pilot(Driver& driver) : driver_(driver), stage_(driver) {}

  void Play(double seconds);

  // From inside a stage until the home world is back. Returns whether that happened in time.
  bool FinishStage(double mostSeconds);

 private:
  void Act();

  Driver& driver_;
  StagePilot stage_;
};
