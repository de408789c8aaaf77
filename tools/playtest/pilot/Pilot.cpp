#include "playtest/pilot/Pilot.h"

namespace {

constexpr int kCombatScene = 2;

}  // namespace

void Pilot::Play(double seconds) {
  for (const double end = Time::RealNow() + seconds; Time::RealNow() < end;) Act();
  driver_.Stick(Vec2(0));
}

bool Pilot::FinishStage(double mostSeconds) {
  const double end = Time::RealNow() + mostSeconds;
  while (Scenes::ActiveIndex() == kCombatScene && Time::RealNow() < end) Act();
  driver_.Stick(Vec2(0));
  return Scenes::ActiveIndex() != kCombatScene;
}

void Pilot::Act() {
  if (Scenes::ActiveIndex() == kCombatScene) {
    stage_.Act();
  } else {
    driver_.Step();
  }
}
