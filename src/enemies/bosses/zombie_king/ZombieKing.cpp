/*
 * Starts the boss in his idle state and carries out his effects: damage to the player, the
 * shattered earth and the fall of his blade.
 */
#include "enemies/bosses/zombie_king/ZombieKing.h"

#include "core/pools/ObjectPooling.h"
#include "engine/physics/Collider.h"

namespace combat {

void ZombieKing::Describe(Schema<ZombieKing>& schema) {
  FIELDS(schema, Blade, VFXSplashPoint, AttackTime);
  METHODS(schema, Attack1_EndCharging, Attack1_End, Attack2_EndCharging, Attack2_End, Attack, SplashEffect);
}

void ZombieKing::OnCreate() {
  MeleeBoss::OnCreate();
  ChangeState(idle_State);
}

void ZombieKing::Attack() {
  Log::Info("Hit player");
  HurtPlayer();
}

void ZombieKing::SplashEffect() {
  ObjectPooling::Show("Prefabs/VFX/Earth shatter", VFXSplashPoint->Position()).SetRotation(VFXSplashPoint->Rotation());
}

void ZombieKing::DeadEffect() {
  MeleeBoss::DeadEffect();
  // A trigger collider only reports contact, so the blade is made solid before it is let fall.
  Ref(Blade->Get<Collider>())->isTrigger = false;
  LetFall(*Blade);
}

}  // namespace combat
