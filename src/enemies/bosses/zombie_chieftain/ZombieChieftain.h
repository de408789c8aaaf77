#pragma once

#include "enemies/bosses/MeleeBoss.h"
#include "enemies/bosses/zombie_chieftain/ZombieChieftainStates.h"

namespace combat {

class Enemy;

// The graveyard's boss. He runs up, swings his club and backs off; after every third blow he raises five of the dead.
class ZombieChieftain : public MeleeBoss {
 public:
  static void Describe(Schema<ZombieChieftain>& schema);
  void OnCreate() override;
  void OnFirstFrame() override;

  void SummonEnemy();
  void DismissMinions();

  // Clip events.
  void AttackStart() { currentState.TriggerEvent(State_EventName::ZombieChieftain_AttackStart); }
  void AttackChargingEnd() { currentState.TriggerEvent(State_EventName::ZombieChieftain_Attack_EndCharging); }
  void AttackEnd() { currentState.TriggerEvent(State_EventName::ZombieChieftain_AttackEnd); }
  void Summon() { currentState.TriggerEvent(State_EventName::ZombieChieftain_Summon); }
  void EndSummon() { currentState.TriggerEvent(State_EventName::ZombieChieftain_End_Summon); }
  void DeadEffect() override { DissolveBodyAndDrop(); }

  std::vector<Ref<Object>> lstSpawn;  // where the minions rise: five at least
  int attacktime = 0;                 // retreats since the last summons

  ZombieChieftain_Idle idle_State{*this};
  ZombieChieftain_Attack attack_State{*this};
  ZombieChieftain_Move move_State{*this};
  ZombieChieftain_MoveRandom moveRandom_State{*this};
  ZombieChieftain_Summon summon_State{*this};
  ZombieChieftain_Die die_State{*this};

 private:
  void FightPlayer() override { ChangeState(move_State); }
  StatePattern& DeathState() override { return die_State; }

  void Raise(const Vec3& place, const EnemyStat& stat);

  std::vector<Ref<Enemy>> minions_;
};

class ZombieCheiftain_Attack_Trigger : public BlowVolume {};

}  // namespace combat
