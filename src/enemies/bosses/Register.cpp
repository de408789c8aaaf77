#include "enemies/Register.h"

#include "enemies/bosses/FallingArrow.h"
#include "enemies/bosses/archer_zombie/ArcherZombieBoss.h"

void RegisterBosses() {
  Register<Boss, Target>();
  Register<StateDrivenBoss, Boss>();
  Register<Bullet_Enemy_AarcherZombieBoss_Indicator>();
  Register<Bullet_Enemy_AarcherZombieBoss_Attack2, Shot>();

  Register<ArcherZombieBoss, StateDrivenBoss>();
}
