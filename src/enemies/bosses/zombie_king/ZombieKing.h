#pragma once

#include "enemies/bosses/MeleeBoss.h"
#include "enemies/bosses/zombie_king/ZombieKingStates.h"

namespace combat {

// The frozen keep's boss. Three blows of his great sword, then a charge at twice his pace.
class ZombieKing : public MeleeBoss {
 public:
  static void Describe(Schema<ZombieKing>& schema);
  void OnCreate() override;

  // Clip events.
  void Attack1_EndCharging() { currentState.TriggerEvent(State_EventName::ZombieKing_Attack1_EndCharging); }
  void Attack1_End() { currentState.TriggerEvent(State_EventName::ZombieKing_Attack1_AttackEnd); }
  void Attack2_EndCharging() { currentState.TriggerEvent(State_EventName::ZombieKing_Attack2_EndCharging); }
  void Attack2_End() { currentState.TriggerEvent(State_EventName::ZombieKing_Attack2_AttackEnd); }
  void Attack();  // hurts at any distance, so his own clips leave the blows to the trigger volumes
  void SplashEffect();
  void DeadEffect() override;

  Ref<Object> Blade;  // with a collider; it falls when he dies
  Ref<Object> VFXSplashPoint;
  int AttackTime = 0;  // blows since the last charge

  ZombieKing_Idle idle_State{*this};
  ZombieKing_Attack1 attack1_State{*this};
  ZombieKing_Attack2 attack2_State{*this};
  ZombieKing_Death death_State{*this};
  ZombieKing_MoveToPlayer movetoPlayer_State{*this};

 private:
  void FightPlayer() override { ChangeState(movetoPlayer_State); }
  StatePattern& DeathState() override { return death_State; }
};

class ZombieKing_Attack1_Trigger : public BlowVolume {};

// The charge hurts for as long as the player is in its way.
class ZombieKing_Attack2_Trigger : public BlowVolume {
 public:
  void OnContactStay(Collider& other) override { Strike(other); }
};

}  // namespace combat
