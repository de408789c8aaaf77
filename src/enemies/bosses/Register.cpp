/*
 * Registers the boss types, their marks, blow volumes and shots with the engine, in one call.
 */
#include "enemies/Register.h"

#include "enemies/bosses/FallingArrow.h"
#include "enemies/bosses/archer_zombie/ArcherZombieBoss.h"
#include "enemies/bosses/bat_boss/BatBoss.h"
#include "enemies/bosses/golem_boss/GolemBoss.h"
#include "enemies/bosses/king_slime/KingSlime.h"
#include "enemies/bosses/vampire/Vampire.h"
#include "enemies/bosses/vampire/Vampire_Tutorial.h"
#include "enemies/bosses/zombie_chieftain/ZombieChieftain.h"
#include "enemies/bosses/zombie_king/ZombieKing.h"

namespace combat {

// A type with a second argument names its direct base there, and a base that is itself in this
// list comes before the types built on it: Boss, then StateDrivenBoss, then MeleeBoss, then
// ZombieChieftain. Keep both when adding a boss. BlowVolume, DangerMarker and StrikeMarker derive
// straight from Component and name no base.
void RegisterBosses() {
  Register<Boss, Target>();
  Register<StateDrivenBoss, Boss>();
  Register<MeleeBoss, StateDrivenBoss>();
  Register<BlowVolume>();
  Register<DangerMarker>();
  Register<StrikeMarker>();
  Register<Bullet_Enemy_AarcherZombieBoss_Indicator, DangerMarker>();
  Register<Bullet_Enemy_AarcherZombieBoss_Attack2, Shot>();

  Register<ArcherZombieBoss, StateDrivenBoss>();

  // Built on Boss itself, so it has neither the state machine nor the ChangeState of the bosses
  // around it.
  Register<KingSlime, Boss>();

  Register<ZombieChieftain, MeleeBoss>();
  Register<ZombieCheiftain_Attack_Trigger, BlowVolume>();

  Register<BatBoss, StateDrivenBoss>();
  Register<BatBoss_Indicator1, DangerMarker>();

  Register<GolemBoss, StateDrivenBoss>();
  Register<GolemBoss_Indicator, StrikeMarker>();

  Register<ZombieKing, MeleeBoss>();
  Register<ZombieKing_Attack1_Trigger, BlowVolume>();
  Register<ZombieKing_Attack2_Trigger, BlowVolume>();

  Register<VampireBase, StateDrivenBoss>();
  Register<Vampire, VampireBase>();
  Register<Vampire_Tutorial, VampireBase>();
  Register<Vampire_Attack1_Indicator, StrikeMarker>();
  Register<Vampire_Attack3_End_Bullet, Bullet_Enemy_Normal>();
}

}  // namespace combat
