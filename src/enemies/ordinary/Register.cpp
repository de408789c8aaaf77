/*
 * Registers the ordinary enemy types, each paired with a base type. The shared bases come first,
 * from the general to the more derived, so that each stands registered before the kinds that name
 * it.
 */
#include "enemies/Register.h"

#include "enemies/ordinary/ArcherGoblin.h"
#include "enemies/ordinary/BombGolem.h"
#include "enemies/ordinary/BruteGoblin.h"
#include "enemies/ordinary/FireSlime.h"
#include "enemies/ordinary/Golem.h"
#include "enemies/ordinary/IceSlime.h"
#include "enemies/ordinary/LasserZombie.h"
#include "enemies/ordinary/LivingArmor.h"
#include "enemies/ordinary/Skeleton.h"
#include "enemies/ordinary/Slime.h"
#include "enemies/ordinary/SoldierGoblin.h"
#include "enemies/ordinary/Spectral.h"
#include "enemies/ordinary/Zombie.h"
#include "enemies/ordinary/bat/Bat.h"

namespace combat {

void RegisterOrdinaryEnemies() {
  Register<TintedEnemy, Enemy>();
  Register<RangedEnemy, TintedEnemy>();
  Register<ChargingEnemy, RangedEnemy>();

  Register<ArcherGoblin, ChargingEnemy>();
  Register<Bat, TintedEnemy>();
  Register<BombGolem, TintedEnemy>();
  Register<BruteGoblin, TintedEnemy>();
  Register<FireSlime, ChargingEnemy>();
  Register<Golem, RangedEnemy>();
  Register<IceSlime, TintedEnemy>();
  Register<LasserZombie, TintedEnemy>();
  Register<LivingArmor, TintedEnemy>();
  // Skeleton derives from Enemy directly, without the flash and the dissolve, so its pair skips
  // TintedEnemy.
  Register<Skeleton, Enemy>();
  Register<Slime, TintedEnemy>();
  Register<SoldierGoblin, TintedEnemy>();
  Register<Spectral, TintedEnemy>();
  Register<Zombie, TintedEnemy>();
}

}  // namespace combat
