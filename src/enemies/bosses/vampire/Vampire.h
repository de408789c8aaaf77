#pragma once

#include "combat/shots/Bullet_Enemy.h"
#include "enemies/bosses/vampire/VampireStates.h"

namespace combat {

// The last boss. He appears on top of the player and throws three blades of blood; every few rounds he goes to the
// middle of the arena and calls down a rain, during which nothing hurts him, and ends it with a ring of shots.
class Vampire : public VampireBase {
 public:
  static void Describe(Schema<Vampire>& schema);
  void OnCreate() override;

  void AnimDie() override;

  // Clip events.
  void Attack2_Prepare_End() { currentState.TriggerEvent(State_EventName::Vampire_Attack2_Prepare_End); }
  void Attack2() { currentState.TriggerEvent(State_EventName::Vampire_Attack2); }
  void Attack3_Prepare_End() { currentState.TriggerEvent(State_EventName::Vampire_Attack3_Prepare_End); }
  void Attack3_End_Prepare();
  void Attack3_End();
  void FlyUp();  // for good: it belongs to his death

  Ref<Object> firePoint;

  Vampire_Idle idle_State{*this};
  Vampire_Attack2 attack2_State{*this};
  Vampire_Attack3 attack3_State{*this};
  Vampire_Attack1 attack1_State{*this, attack2_State};
  Vampire_Attack3_Teleport attack3_teleport_State{*this, attack3_State};
  Vampire_Die die_State{*this};

 private:
  StatePattern& DeathState() override { return die_State; }

  Ref<DangerMarker> currentIndicator;  // of the ring
};

// A shot of the ring.
class Vampire_Attack3_End_Bullet : public Bullet_Enemy_Normal {};

}  // namespace combat
