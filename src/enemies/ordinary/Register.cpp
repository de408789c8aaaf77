#include "enemies/Register.h"

#include "enemies/ordinary/ArcherGoblin.h"
#include "enemies/ordinary/Zombie.h"

void RegisterOrdinaryEnemies() {
  Register<TintedEnemy, Enemy>();
  Register<RangedEnemy, TintedEnemy>();
  Register<ArcherGoblin, RangedEnemy>();
  Register<Zombie, TintedEnemy>();
}
