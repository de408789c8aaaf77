#pragma once

#include "enemies/bosses/Boss.h"
#include "enemies/bosses/bat_boss/BatBossStates.h"
#include "engine/render/Line.h"

namespace combat {

// The caves' boss. It flits about and dives on the player; after some dives it leaves the arena, crosses it in straight
// passes, and comes down on its centre.
class BatBoss : public StateDrivenBoss {
 public:
  static void Describe(Schema<BatBoss>& schema);
  void OnCreate() override;

  void Attack() { HurtPlayer(); }
  void HitWhereItLands();
  void HitWhereItPasses();

  // Over the player, it still takes his shots but does not push him.
  void FlyOverPlayer(bool over);

  // Clip events.
  void Attack1_StartCharging() { currentState.TriggerEvent(State_EventName::BatBoss_Attack1_StartCharging); }
  void Attack1_EndCharging() { currentState.TriggerEvent(State_EventName::BatBoss_Attack1_EndCharging); }
  void Attack1() { currentState.TriggerEvent(State_EventName::BatBoss_Attack1); }
  void Attack1_End() { currentState.TriggerEvent(State_EventName::BatBoss_Attack1_AttackEnd); }

  LayerMask playerMask;
  LayerMask flier;          // the layer of its passes: the first of these
  int numberOfAttack1 = 0;  // the dive count at which the passes begin; a visit with one dive counts two
  int numberOfAttack2 = 0;  // passes in a series
  float rangeAttack1 = 0;   // radius of a dive's blow
  float rangeAttack2 = 0;   // and of a pass's
  Ref<Object> redTrail;
  Ref<Line> lineIndicator;

  BatBoss_Idle idle_State{*this};
  BatBoss_Moving move_State{*this};
  BatBoss_Attack1 attack1_State{*this};
  BatBoss_Attack2 attack2_State{*this};
  BatBoss_Death death_State{*this};

 private:
  void FightPlayer() override { ChangeState(move_State); }
  StatePattern& DeathState() override { return death_State; }

  int groundLayer_ = 0;
};

}  // namespace combat
