/*
 * Counts claimed bounties down, one second per tick during play and in one step for time spent
 * away. Both ways go through Cool, which reopens a bounty when its time runs out and refreshes the
 * board if that has been opened.
 */
#include "home/bounties/BountyManager.h"

#include "core/MainData.h"
#include "core/utilities/NearestValid.h"
#include "home/bounties/BountyBoard.h"
#include "home/idle/IdleSystem.h"
#include "home/idle/RealTime.h"
#include "services/ads/AdsCD.h"

namespace home {

namespace {

constexpr int kCoolDownSeconds = Data::_Gate{}.claimTime;
constexpr float kTickSeconds = 1;

int WholeSecondsAway() { return TruncateToInt(AdsCD::instance->idleTime); }

// With 100 seconds left and 130 to take off, the gate ends at the full time with both flags
// cleared, ready to be earned again. The time beyond zero is not carried over.
void Cool(int index, int seconds) {
  Data::_Gate& gate = Record().gates.at(index);
  // The amount can be -1, when IdleCountDown finds no whole second away; the limit keeps the
  // result from passing the full time.
  gate.claimTime = std::min(gate.claimTime - seconds, kCoolDownSeconds);
  if (gate.claimTime <= 0) {
    gate.claimTime = kCoolDownSeconds;
    gate.canClaim = gate.haveClaim = false;
  }
  if (BountyBoard::instance) BountyBoard::instance->ShowState(index);
}

void CoolAll(int seconds) {
  for (int i = 0; i < std::ssize(Record().gates); ++i) {
    // An unclaimed gate holds its full time in waiting, so it must not be counted.
    if (Record().gates[i].haveClaim) Cool(i, seconds);
  }
}

}  // namespace

void BountyManager::OnFirstFrame() {
  for (Data::_Gate& gate : Record().gates) {
    MoveToNearestValid(gate.claimTime, 0, kCoolDownSeconds, "A bounty's saved cool-down");
  }
  if (!AdsCD::instance->isInGame) CoolAll(WholeSecondsAway());
  MarkTimeCounted();  // or a quick restart would take the same hours off again
  Record().Save();
}

void BountyManager::OnFrame() {
  if (!IsTickDue(time, kTickSeconds)) return;
  if (IdleSystem::instance->IsLocked()) MarkTimeCounted();
  for (int i = 0; i < std::ssize(Record().gates); ++i) {
    if (Record().gates[i].haveClaim) CountDown(i);
  }
}

void BountyManager::OnApplicationPause(bool paused) {
  if (paused || !IdleSystem::instance->IsLocked() || !MeasureTimeAway()) return;
  IdleCountDown();
  MarkTimeCounted();
  Record().Save();
}

void BountyManager::CountDown(int index) {
  Cool(index, 1);
  Record().Save();
}

void BountyManager::IdleCountDown() { CoolAll(WholeSecondsAway() - 1); }

}  // namespace home
