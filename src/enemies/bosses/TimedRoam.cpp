/*
 * Keeps a boss walking between random points and asks for the next state once its time is up.
 */
#include "enemies/bosses/TimedRoam.h"

#include "enemies/bosses/Boss.h"

namespace combat {

namespace {

constexpr float kFadeSeconds = 0.2f;

}  // namespace

void TimedRoam::Begin(StateDrivenBoss& boss, std::string_view animation) {
  // The same object serves each visit to the state, so the time of the last walk must be cleared.
  time = 0;
  boss.anim->CrossFade(animation, kFadeSeconds);
  boss.SetCanMove(true);
  boss.MoveToRandomPosition();
}

void TimedRoam::ContinueUntil(StateDrivenBoss& boss, float seconds, StatePattern& next) {
  time += Time::Delta();
  if (time > seconds) boss.ChangeState(next);
  if (boss.HasArrived()) boss.MoveToRandomPosition();
}

}  // namespace combat
