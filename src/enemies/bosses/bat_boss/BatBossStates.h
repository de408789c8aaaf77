#pragma once

#include "enemies/StatePattern.h"
#include "enemies/bosses/DangerMarker.h"
#include "enemies/bosses/TimedRoam.h"

namespace combat {

class BatBoss;
using BatBossState = StateOf<BatBoss>;

// Where a dive is about to land.
class BatBoss_Indicator1 : public DangerMarker {};

class BatBoss_Idle : public BatBossState {
 public:
  using StateOf::StateOf;
  void Enter() override;
};

class BatBoss_Moving : public BatBossState {
 public:
  using StateOf::StateOf;
  void Enter() override;
  void OnFrame() override;

 private:
  TimedRoam roam;
};

// A dive: it takes aim, marks the player's spot and drops on it, each at an event of the clip.
class BatBoss_Attack1 : public BatBossState {
 public:
  using StateOf::StateOf;
  void Enter() override;
  void Exit() override;
  void OnFrame() override;
  void TriggerEvent(std::string_view eventname) override;

 private:
  static constexpr float timeBeetweenAttack = 2;  // seconds

  void MarkSpot();
  void Dive();
  void Land();
  void EndVisit();

  int countAttack1 = 0;  // visits and dives since the last series of passes
  int countAttack = 0;   // dives in this visit
  float time = 0;
  bool isAttacking = false;  // taking aim
  Vec3 attackPoint{0};
  Tween tweenAttack;
  Ref<DangerMarker> currentIndicator;
};

// The flight out of the arena, the passes across it, and the dive onto its centre.
class BatBoss_Attack2 : public BatBossState {
 public:
  using StateOf::StateOf;
  void Enter() override;
  void Exit() override;
  void OnFrame() override;
  void TriggerEvent(std::string_view eventname) override;

 private:
  void DrawPass();
  void Pass();
  void DiveOntoCentre();
  void StopPassing();

  int countAttack = 0;  // passes done
  float time = 0;       // since the last one began
  bool isCharging = false;
  bool isDrawingIndicator = false;
  bool isAttacking = false;  // in a pass
  Vec3 startPoint{0};
  Vec3 target{0};
  Tween tweenAttack;  // whichever flight is under way; death ends it, so that the bat falls where it was hit
  Ref<DangerMarker> currentIndicator;
};

class BatBoss_Death : public BatBossState {
 public:
  using StateOf::StateOf;
  void Enter() override;
};

}  // namespace combat
