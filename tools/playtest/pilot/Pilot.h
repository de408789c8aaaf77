#pragma once

#include "playtest/pilot/HomePilot.h"
#include "playtest/pilot/StagePilot.h"

namespace playtest {

// Plays the game. It may read the scene, but acts by stick and taps alone.
class Pilot {
 public:
  // One stage played, and what the hunter had then.
  struct Run {
    int stage = 0;
    Ending ending = Ending::None;
    double endedAt = 0;  // seconds since the game was started
    float distance = 0;  // 1 at the arena
    float essences = 0;
    float runes = 0;
    std::vector<int> statLevels;
    int weapon = 0;
    int weaponLevel = 0;
  };

  explicit Pilot(Driver& driver) : driver_(driver), stage_(driver) {}

  // For that long, or until the last boss is dead.
  void Play(double seconds);

  // From inside a stage until the home world is back. Returns whether that happened in time.
  bool FinishStage(double mostSeconds);

  const std::vector<Run>& Runs() const { return runs_; }

 private:
  void Act();
  bool WasJustBeaten() const;
  void NoteEnding();

  Driver& driver_;
  StagePilot stage_;
  std::optional<HomePilot> home_;
  std::vector<Run> runs_;
  Ref<Component> noted_;  // the manager of the stage that the last run is about
};

}  // namespace playtest
