#pragma once

#include <string_view>

#include "core/Prelude.h"

namespace combat {

class StateDrivenBoss;
class StatePattern;

// What a boss does between attacks: it crosses the arena, from one random spot to the next, for a while.
class TimedRoam {
 public:
  void Begin(StateDrivenBoss& boss, std::string_view animation);

  // Each frame.
  void ContinueUntil(StateDrivenBoss& boss, float seconds, StatePattern& next);

 private:
  float time = 0;
};

}  // namespace combat
