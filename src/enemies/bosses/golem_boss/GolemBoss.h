#pragma once

#include "enemies/bosses/Boss.h"
#include "enemies/bosses/golem_boss/GolemBossStates.h"

namespace combat {

// The ruins' boss. It never leaves its place: it slams two flying fists down on the player, sweeps the arena with fire,
// and rests. `meshRenderer` lists the body, the right hand and the left hand, in that order.
class GolemBoss : public StateDrivenBoss {
 public:
  static void Describe(Schema<GolemBoss>& schema);
  void OnCreate() override;

  // Clip events.
  void ActiveEnd() { currentState.TriggerEvent(State_EventName::GolemBoss_ActiveEnd); }
  void Attack1_Charging_End() { currentState.TriggerEvent(State_EventName::GolemBoss_Charging_End); }
  void Prepare_To_Shoot() { currentState.TriggerEvent(State_EventName::PrepareToShoot); }
  void Stop_Shooting() { currentState.TriggerEvent(State_EventName::StopShooting); }
  void DropRightHand();
  void DropLeftHand();
  void DeadEffect() override { DissolveBodyAndDrop(); }

  Ref<Object> rightHand, leftHand;  // moved in world space, so no clip may key them
  Ref<Object> firePoint;

  GolemBoss_Inactive inactive_State{*this};
  GolemBoss_Active active_State{*this};
  GolemBoss_Idle idle_State{*this};
  GolemBoss_Attack1 attack1_State{*this};
  GolemBoss_Attack2 attack2_State{*this};
  GolemBoss_Die die_State{*this};

 private:
  void FightPlayer() override { ChangeState(active_State); }
  void TakeStats(const EnemyStat& stat) override;
  StatePattern& DeathState() override { return die_State; }
};

}  // namespace combat
